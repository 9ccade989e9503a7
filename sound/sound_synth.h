// The game's sounds, made by the program: filtered noise bursts and tones
// under envelopes, rendered into mono 16-bit buffers. No recording is read;
// the same cue always renders the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/sound_cue.h"

namespace rm {

inline constexpr int kSoundRate = 44100;  // samples a second, one channel

using SoundSamples = std::vector<int16_t>;

// The mix: each cue's loudness (integrated, see sound/loudness.h) relative
// to the ball struck in a rally, in LU. Cues are scaled to their loudness,
// not to a peak, so a dense crowd is not heard far above a sharp hit. The
// crowd stays under the play; the line call stands a little above it.
struct MixLevel {
    SoundCue cue;
    double relative;  // LU against kStroke
};
inline constexpr double kBallHitLufs = -23.0;
inline constexpr MixLevel kMix[] = {
    {SoundCue::kServe, +1},       {SoundCue::kStroke, 0},      {SoundCue::kVolley, -1},
    {SoundCue::kBounce, -3},      {SoundCue::kNet, -3},        {SoundCue::kFault, +1},
    {SoundCue::kApplause, -4},    {SoundCue::kAceApplause, -1}, {SoundCue::kGameEnd, -2},
    {SoundCue::kMatchWon, +1},    {SoundCue::kMatchLost, -1},  {SoundCue::kWeekChime, -3},
    {SoundCue::kMessageChime, -4},
};
// The cue's loudness in LUFS.
constexpr double MixLoudness(SoundCue cue) {
    for (const MixLevel& m : kMix)
        if (m.cue == cue) return kBallHitLufs + m.relative;
    return kBallHitLufs;
}

// How long each cue's buffer is, in milliseconds.
int SoundLengthMs(SoundCue cue);
SoundSamples RenderSound(SoundCue cue);

// A RIFF/WAVE file of 16-bit mono PCM at kSoundRate.
std::string WavBytes(const SoundSamples& samples);

}  // namespace rm
