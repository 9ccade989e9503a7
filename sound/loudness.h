// How loud a sound is heard, not how high its peak stands: the integrated
// loudness of ITU-R BS.1770 (K-weighting, the mean square over 400 ms blocks
// that overlap by three quarters, gated at -70 LUFS and then 10 LU below the
// ungated level), in LUFS. A click and a crowd with the same peak can lie 15
// LU apart; with the same loudness they are heard as equally loud.
#pragma once

#include <cstdint>
#include <vector>

namespace rm {

// Samples at kSoundRate, full scale 1. A sound shorter than a block is
// measured as one block of 400 ms ending in silence, which is how short it
// is heard. Silence measures -70 LUFS, the lowest the gate lets through.
double IntegratedLoudness(const std::vector<double>& samples);
// 16-bit samples, full scale 32767.
double IntegratedLoudness(const std::vector<int16_t>& samples);

inline constexpr double kSilenceLufs = -70.0;

}  // namespace rm
