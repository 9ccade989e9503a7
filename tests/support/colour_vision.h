// How far apart two colours look, to anyone and to players with a colour
// vision deficiency, and how well one reads on another:
// - the colour as a dichromat sees it: Machado, Oliveira and Fernandes (2009),
//   severity 1, applied to linear RGB and clamped;
// - the distance of two colours: CIEDE2000 on CIELAB (D65);
// - the contrast of two colours: WCAG 2's ratio of relative luminances (1 to 21).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "core/rgb.h"

namespace rm::test {

// kTypical leaves colours unchanged, and the other three each select a matrix in Seen. kVisions
// lists all four so that tests can loop over every vision.
enum class Vision { kTypical, kDeuteranopia, kProtanopia, kTritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::kTypical, Vision::kDeuteranopia, Vision::kProtanopia,
                                                Vision::kTritanopia};

struct Linear {
    double r, g, b;
};
struct Lab {
    double L, a, b;
};

// Standard sRGB decoding: the channel is scaled to 0..1, divided by 12.92 up to 0.04045, and
// raised to the power 2.4 above that. So 0 maps to 0 and 255 maps to 1.
inline double ToLinear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline Linear ToLinear(Rgb c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }

// Each output channel is one matrix row multiplied with the input, then clamped to 0..1 because
// negative entries can push it out of range. For example, pure red (1,0,0) under deuteranopia
// gives (0.367322, 0.280085, 0), since the third row's -0.011820 is clamped to 0.
inline Linear Seen(Linear c, Vision v) {
    using M = std::array<std::array<double, 3>, 3>;
    static constexpr M kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
    static constexpr M kProtanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static constexpr M kTritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    if (v == Vision::kTypical) return c;
    // Any vision that is neither typical, deuteranopia nor protanopia falls through to the
    // tritanopia matrix.
    const M& m = v == Vision::kDeuteranopia ? kDeuteranopia : v == Vision::kProtanopia ? kProtanopia : kTritanopia;
    auto row = [&](size_t i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}

// Linear RGB goes to XYZ, with X and Z divided by the D65 white so that white becomes 1,1,1, and
// then to CIELAB. f takes the cube root above 216/24389 and a linear segment below it. White
// therefore gives L 100 with a and b near 0.
inline Lab ToLab(Linear c) {
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Chroma is rescaled through the g factor on a. Hues are in degrees 0..360, and 0 is used when a
// colour has no chroma. The hue difference is wrapped into -180..180 and is left at 0 if either
// chroma is zero. Equal inputs give 0.
inline double Ciede2000(Lab p, Lab q) {
    constexpr double kPi = 3.14159265358979323846;
    auto deg = [](double r) { return r * 180 / kPi; };
    auto rad = [](double d) { return d * kPi / 180; };
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cBar = (c1 + c2) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    auto hue = [&](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dL = q.L - p.L, dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lBar = (p.L + q.L) / 2, cBarP = (c1p + c2p) / 2;
    // When either chroma is zero, the mean hue stays the plain sum. Otherwise it is averaged
    // around the wrap: for h1 350 and h2 10 the gap is 340 and the sum is 360, so hBar is
    // (360-360)/2 = 0.
    double hBar = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180) hBar = (h1 + h2) / 2;
        else hBar = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(hBar - 30)) + 0.24 * std::cos(rad(2 * hBar)) +
                     0.32 * std::cos(rad(3 * hBar + 6)) - 0.20 * std::cos(rad(4 * hBar - 63));
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(std::pow(cBarP, 7) / (std::pow(cBarP, 7) + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sC = 1 + 0.045 * cBarP, sH = 1 + 0.015 * cBarP * t;
    const double rT = -std::sin(rad(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

// The distance of two colours as a player of that vision sees them.
inline double SeenApart(Rgb x, Rgb y, Vision v) {
    return Ciede2000(ToLab(Seen(ToLinear(x), v)), ToLab(Seen(ToLinear(y), v)));
}

// WCAG relative luminance is computed on the linearised channels: white gives 1 and black gives 0.
inline double Luminance(Rgb c) {
    const Linear l = ToLinear(c);
    return 0.2126 * l.r + 0.7152 * l.g + 0.0722 * l.b;
}
// Lighter over darker, with 0.05 added to both, keeps the ratio at 1 or above. Black on white
// gives 1.05/0.05 = 21, and identical colours give 1.
inline double Contrast(Rgb x, Rgb y) {
    const double a = Luminance(x), b = Luminance(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace rm::test
