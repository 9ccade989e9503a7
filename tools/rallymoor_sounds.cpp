// Writes every sound of the game as a WAV file, to be listened to and
// measured (sox FILE -n stat), and prints each file with its integrated
// loudness and its peak:
//   rallymoor-sounds DIR      DIR/serve.wav  -22.0 LUFS  -3.0 dBFS, ...
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "sound/loudness.h"
#include "sound/sound_synth.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rallymoor-sounds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (rm::SoundCue cue : rm::kAllSoundCues) {
        const std::filesystem::path file = dir / (std::string(rm::SoundCueName(cue)) + ".wav");
        const rm::SoundSamples samples = rm::RenderSound(cue);
        if (const std::error_code w = rm::WriteFileAtomically(file, rm::WavBytes(samples))) {
            std::fprintf(stderr, "rallymoor-sounds: cannot write %s: %s\n", file.c_str(), w.message().c_str());
            return 2;
        }
        int peak = 0;
        for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        std::printf("%s  %.1f LUFS  %.1f dBFS\n", file.c_str(), rm::IntegratedLoudness(samples),
                    peak ? 20 * std::log10(peak / 32767.0) : -96.0);
    }
    return 0;
}
