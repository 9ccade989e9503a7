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

// How long each cue's buffer is, in milliseconds.
int SoundLengthMs(SoundCue cue);
SoundSamples RenderSound(SoundCue cue);

// A RIFF/WAVE file of 16-bit mono PCM at kSoundRate.
std::string WavBytes(const SoundSamples& samples);

}  // namespace rm
