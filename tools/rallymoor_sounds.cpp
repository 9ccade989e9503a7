// Writes every sound of the game as a WAV file, to be listened to and
// measured (sox FILE -n stat):
//   rallymoor-sounds DIR      DIR/serve.wav, DIR/stroke.wav, ...
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/file_io.h"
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
        if (const std::error_code w = rm::WriteFileAtomically(file, rm::WavBytes(rm::RenderSound(cue)))) {
            std::fprintf(stderr, "rallymoor-sounds: cannot write %s: %s\n", file.c_str(), w.message().c_str());
            return 2;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
