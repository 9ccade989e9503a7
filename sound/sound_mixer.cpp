/*
 * Queue may run on any thread and only writes a Request into a ring under queueLock_. Mix drains
 * that ring and turns each request's time into a sample delay inside the block. It passes each
 * request to Start, which applies the cue's Policy and takes a voice from FreeVoice. Mix then sums
 * the voices in chunks and bends the sum into 16 bits. Apart from the ring, only Mix and the calls
 * it makes write voices_, starts_ and lastMix_.
 */
#include "sound/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace rm {

namespace {

// Which cues share voices, how many at once, and what a cue does when its
// kind already sounds as often as it may.
enum class Kind { kBall, kCall, kCrowd, kGame, kResult, kChime };
// `most` caps how many voices of a kind may sound at once, not counting fading ones. Only
// kAceApplause sets a nonzero rank.
struct Policy {
    Kind kind;
    int most;
    bool replaces;  // true: the oldest gives way; false: the new cue is dropped
    int rank = 0;   // a crowd cue of higher rank takes over from a lower one
};

// Example: a third ball cue while two sound releases the older one. A second kGameEnd while one
// sounds is dropped.
Policy PolicyOf(SoundCue cue) {
    switch (cue) {
        case SoundCue::kServe:
        case SoundCue::kStroke:
        case SoundCue::kVolley:
        case SoundCue::kBounce:
        case SoundCue::kNet: return {Kind::kBall, 2, true};
        case SoundCue::kFault: return {Kind::kCall, 1, true};
        // The crowd already cheering is not started again by every point.
        case SoundCue::kApplause: return {Kind::kCrowd, 1, false, 0};
        case SoundCue::kAceApplause: return {Kind::kCrowd, 1, false, 1};
        case SoundCue::kGameEnd: return {Kind::kGame, 1, false};
        case SoundCue::kMatchWon:
        case SoundCue::kMatchLost: return {Kind::kResult, 1, true};
        case SoundCue::kWeekChime:
        case SoundCue::kMessageChime: return {Kind::kChime, 1, false};
    }
    return {Kind::kChime, 1, false};
}

// Above 0.8 of full scale the sum bends towards full scale instead of clipping.
int16_t ToSample(float x) {
    const float a = std::abs(x);
    // Example: x = 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952, or 31205 after scaling. No input,
    // however large, gets past full scale.
    if (a > 0.8f) x = std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
    return static_cast<int16_t>(std::lround(x * 32767.0f));
}

}  // namespace

SoundBank RenderSoundBank() {
    SoundBank bank;
    for (SoundCue cue : kAllSoundCues) bank[static_cast<size_t>(cue)] = RenderSound(cue);
    return bank;
}

SoundMixer::SoundMixer(SoundBank bank) : bank_(std::move(bank)) {}

void SoundMixer::Queue(SoundCue cue, float gain, Clock::time_point at) {
    std::lock_guard lock(queueLock_);
    // When 32 requests wait, the 33rd moves the head on one, so the slot of the oldest takes the
    // new cue.
    if (queueCount_ == kQueueSize) {  // later cues win over earlier ones
        queueFirst_ = (queueFirst_ + 1) % kQueueSize;
        --queueCount_;
    }
    queue_[(queueFirst_ + queueCount_) % kQueueSize] = {cue, std::clamp(gain, 0.0f, 1.0f), at};
    ++queueCount_;
    // Cleared here so that Quiet reports false as soon as something waits.
    quiet_.store(false, std::memory_order_relaxed);
}

void SoundMixer::Release(Voice& v) {
    // A voice that is free or already fading is left alone, so a second release does not restart
    // its fade.
    if (v.samples && v.fading == 0) v.fading = kFadeSamples;
}

// Picks the first free voice. Failing that, a fading voice beats any voice at full gain, and among
// fading voices the one with the fewest samples left wins. With no voice fading, the lowest start
// count wins. This never returns null while kVoices is above 0.
SoundMixer::Voice* SoundMixer::FreeVoice() {
    Voice* best = nullptr;
    for (Voice& v : voices_) {
        if (!v.samples) return &v;
        // Else the one fading out soonest, else the oldest.
        if (!best || (v.fading > 0 && (best->fading == 0 || v.fading < best->fading)) ||
            (v.fading == 0 && best->fading == 0 && v.started < best->started))
            best = &v;
    }
    return best;
}

void SoundMixer::Start(const Request& r, size_t wait) {
    const Policy policy = PolicyOf(r.cue);
    auto kindOf = [](const Voice& v) { return PolicyOf(v.cue).kind; };
    auto sounding = [](const Voice& v) { return v.samples && v.fading == 0; };

    // A result releases every voice, and while a result sounds unfaded every other cue is dropped.
    if (policy.kind == Kind::kResult) {
        // The match's result is heard alone.
        for (Voice& v : voices_) Release(v);
    } else {
        for (const Voice& v : voices_)
            if (sounding(v) && kindOf(v) == Kind::kResult) return;
        int same = 0;
        Voice* oldest = nullptr;
        Voice* outranked = nullptr;
        for (Voice& v : voices_) {
            if (!sounding(v) || kindOf(v) != policy.kind) continue;
            ++same;
            if (!oldest || v.started < oldest->started) oldest = &v;
            if (PolicyOf(v.cue).rank < policy.rank) outranked = &v;
        }
        // Example: an Applause sounds and an AceApplause arrives. Both are crowd cues with a cap
        // of 1, and the lower rank lets the Applause fade. An Applause arriving during an
        // AceApplause finds nothing outranked, and since it does not replace, it is dropped.
        if (same >= policy.most) {
            if (outranked)
                Release(*outranked);
            else if (policy.replaces)
                Release(*oldest);
            else
                return;
        }
    }
    // A released voice is still fading and not free, so FreeVoice may pick a fading voice here.
    Voice* v = FreeVoice();
    *v = Voice{&bank_[static_cast<size_t>(r.cue)], r.cue, 0, r.gain, 0, wait, ++starts_};
}

void SoundMixer::Mix(int16_t* out, size_t frames, Clock::time_point now) {
    std::array<Request, kQueueSize> taken;
    size_t count = 0;
    {
        std::lock_guard lock(queueLock_);
        // Requests are copied under the lock and started after it is released, so Queue waits only
        // for the copy.
        for (; count < queueCount_; ++count) taken[count] = queue_[(queueFirst_ + count) % kQueueSize];
        queueCount_ = 0;
    }
    // The time since the last ask maps onto this block: a late ask squeezes
    // the cues together, keeping their order.
    const auto since = now - lastMix_;
    for (size_t i = 0; i < count; ++i) {
        size_t wait = 0;
        if (lastMix_ != Clock::time_point{} && since.count() > 0 && frames > 0) {
            const double part = std::clamp(std::chrono::duration<double>(taken[i].at - lastMix_) /
                                               std::chrono::duration<double>(since), 0.0, 1.0);
            // Example: 20 ms since the last Mix, a cue queued 5 ms in and 960 frames give a part
            // of 0.25 and a wait of 240. On the first Mix, lastMix_ is unset and every wait is 0.
            wait = std::min(frames - 1, static_cast<size_t>(part * static_cast<double>(frames)));
        }
        Start(taken[i], wait);
    }
    lastMix_ = now;

    constexpr size_t kBlock = 256;
    std::array<float, kBlock> sum;
    for (size_t done = 0; done < frames;) {
        const size_t n = std::min(kBlock, frames - done);
        std::fill_n(sum.begin(), n, 0.0f);
        for (Voice& v : voices_) {
            if (!v.samples) continue;
            const SoundSamples& s = *v.samples;
            // A wait longer than the chunk carries over. Example: with a wait of 300, the first
            // 256-frame chunk is skipped whole and the voice starts 44 frames into the next.
            size_t k = std::min(v.wait, n);
            v.wait -= k;
            for (; k < n && v.at < s.size(); ++k, ++v.at) {
                float g = v.gain;
                if (v.fading > 0) {
                    // The gain falls linearly to zero over kFadeSamples. At zero the voice jumps
                    // to its end and is freed below.
                    g *= static_cast<float>(v.fading) / kFadeSamples;
                    if (--v.fading == 0) {
                        v.at = s.size();  // faded out: done
                        break;
                    }
                }
                sum[k] += g * (s[v.at] / 32768.0f);
            }
            if (v.at >= s.size()) v.samples = nullptr;
        }
        for (size_t k = 0; k < n; ++k) out[done + k] = ToSample(sum[k]);
        done += n;
    }

    std::lock_guard lock(queueLock_);
    const bool idle = std::none_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples; });
    // This is checked under the lock, so a cue queued while mixing leaves queueCount_ above zero
    // and quiet_ false.
    quiet_.store(idle && queueCount_ == 0, std::memory_order_relaxed);
}

int SoundMixer::Sounding() const {
    // Voices still fading out are not counted, matching the `sounding` rule in Start.
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples && v.fading == 0; }));
}

int SoundMixer::Sounding(SoundCue cue) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [cue](const Voice& v) { return v.samples && v.fading == 0 && v.cue == cue; }));
}

bool SoundMixer::Quiet() const { return quiet_.load(std::memory_order_relaxed); }

}  // namespace rm
