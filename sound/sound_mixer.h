// Mixes the cues asked for into one stream with a bounded number of voices.
// The game's thread only queues a cue (a short lock, no allocation); the
// output's thread mixes. At the fastest match speed cues come faster than
// they end, so each kind of sound keeps a few voices at most and a later cue
// either takes the place of an earlier one or is dropped.
//
// The output asks for a block at a time (every 20 ms or so). A cue starts in
// the next block as far in as it came between the last two asks, so a hit and
// its bounce 24 ms later are heard 24 ms apart, not together at a block's start.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "sound/sound_synth.h"

namespace rm {

using SoundBank = std::array<SoundSamples, kSoundCueCount>;
SoundBank RenderSoundBank();

class SoundMixer {
public:
    static constexpr int kVoices = 8;
    static constexpr size_t kQueueSize = 32;
    // A voice that gives way fades out over this many samples rather than click.
    static constexpr int kFadeSamples = kSoundRate * 4 / 1000;

    using Clock = std::chrono::steady_clock;

    explicit SoundMixer(SoundBank bank);

    // Any thread. `gain` 0..1 scales the cue. A full queue loses its oldest cue.
    void Queue(SoundCue cue, float gain, Clock::time_point at = Clock::now());
    // The output's thread: the next `frames` samples of what plays, asked for at `now`.
    void Mix(int16_t* out, size_t frames, Clock::time_point now = Clock::now());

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
        size_t wait = 0;  // samples of this block before it starts
        uint64_t started = 0;
    };
    struct Request {
        SoundCue cue;
        float gain;
        Clock::time_point at;
    };

    void Start(const Request& r, size_t wait);
    void Release(Voice& v);
    Voice* FreeVoice();

    SoundBank bank_;
    std::array<Voice, kVoices> voices_{};
    uint64_t starts_ = 0;
    Clock::time_point lastMix_{};

    mutable std::mutex queueLock_;
    std::array<Request, kQueueSize> queue_{};
    size_t queueFirst_ = 0;
    size_t queueCount_ = 0;
    std::atomic<bool> quiet_{true};
};

}  // namespace rm
