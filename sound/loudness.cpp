/*
 * Runs each sample through the two K-weighting stages, squares it, and averages those squares over
 * overlapping blocks. It then averages only the blocks that pass two gates and turns the result
 * into LUFS. The int16_t overload scales to full scale 1 and calls the double version.
 */
#include "sound/loudness.h"

#include <algorithm>
#include <cmath>

#include "sound/sound_synth.h"

namespace rm {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Keeps the last two inputs and outputs, so each instance filters one stream and must see its
// samples in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, from their analogue prototypes so that
// they hold at any rate (at 48 kHz they give the coefficients BS.1770 lists):
// the head's shelf of about +4 dB above 1.5 kHz, then a high pass at 38 Hz.
Biquad Shelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad HighPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    // The numerator 1, -2, 1 is (1 - z^-1)^2, a double zero at DC.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// A mean square of 1 gives -0.691 LUFS.
double Lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

}  // namespace

double IntegratedLoudness(const std::vector<double>& samples) {
    const size_t block = static_cast<size_t>(kSoundRate) * 4 / 10;
    const size_t step = block / 4;
    // Padding to at least one block lets a short sound still yield a block. Example: 1.5 blocks of
    // samples give blocks starting at 0, 0.25 and 0.5 of a block, so three blocks.
    std::vector<double> weighted(std::max(samples.size(), block), 0.0);
    Biquad shelf = Shelf(kSoundRate), highPass = HighPass(kSoundRate);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = highPass(shelf(samples[i]));
        weighted[i] = y * y;
    }
    std::vector<double> blocks;
    for (size_t from = 0; from + block <= weighted.size(); from += step) {
        double sum = 0;
        for (size_t i = from; i < from + block; ++i) sum += weighted[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    // Zero blocks are skipped because log10(0) is minus infinity. With no block above the gate, it
    // returns 0, which the callers read as silence.
    auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double z : blocks)
            if (z > 0 && Lufs(z) > gate) sum += z, ++n;
        return n ? sum / static_cast<double>(n) : 0.0;
    };
    const double ungated = gatedMean(kSilenceLufs);
    if (ungated <= 0) return kSilenceLufs;
    // The second gate lies 10 LU below the first result. Example: an ungated -20 LUFS keeps only
    // blocks above -30 LUFS.
    const double mean = gatedMean(Lufs(ungated) - 10);
    return mean > 0 ? Lufs(mean) : kSilenceLufs;
}

double IntegratedLoudness(const std::vector<int16_t>& samples) {
    std::vector<double> x(samples.size());
    std::transform(samples.begin(), samples.end(), x.begin(), [](int16_t v) { return v / 32767.0; });
    return IntegratedLoudness(x);
}

}  // namespace rm
