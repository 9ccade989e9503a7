// Mixes the cues asked for into one stream with a bounded number of voices.
// The game's thread only queues a cue (a short lock, no allocation); the
// output's thread mixes. At the fastest match speed cues come faster than
// they end, so each kind of sound keeps a few voices at most and a later cue
// either takes the place of an earlier one or is dropped.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "core/sound_synth.h"

namespace rm {

using SoundBank = std::array<SoundSamples, kSoundCueCount>;
SoundBank RenderSoundBank();

class SoundMixer {
public:
    static constexpr int kVoices = 8;
    static constexpr size_t kQueueSize = 32;
    // A voice that gives way fades out over this many samples rather than click.
    static constexpr int kFadeSamples = kSoundRate * 4 / 1000;

    explicit SoundMixer(SoundBank bank);

    // Any thread. `gain` 0..1 scales the cue. A full queue loses its oldest cue.
    void Queue(SoundCue cue, float gain);
    // The output's thread: the next `frames` samples of what plays.
    void Mix(int16_t* out, size_t frames);

    // Voices that sound (not counting those fading out), and of one cue.
    int Sounding() const;
    int Sounding(SoundCue cue) const;
    // Nothing sounds and nothing waits in the queue.
    bool Quiet() const;

    const SoundSamples& Samples(SoundCue cue) const { return bank_[static_cast<size_t>(cue)]; }

private:
    struct Voice {
        const SoundSamples* samples = nullptr;  // null: free
        SoundCue cue{};
        size_t at = 0;
        float gain = 0;
        int fading = 0;  // samples left of a fade-out; 0: not fading
        uint64_t started = 0;
    };
    struct Request {
        SoundCue cue;
        float gain;
    };

    void Start(const Request& r);
    void Release(Voice& v);
    Voice* FreeVoice();

    SoundBank bank_;
    std::array<Voice, kVoices> voices_{};
    uint64_t starts_ = 0;

    mutable std::mutex queueLock_;
    std::array<Request, kQueueSize> queue_{};
    size_t queueFirst_ = 0;
    size_t queueCount_ = 0;
    std::atomic<bool> quiet_{true};
};

}  // namespace rm
