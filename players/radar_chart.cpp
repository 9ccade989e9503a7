/*
 * Turns six ability levels into the corners of the value hexagon, and gives the frame's fixed
 * corners. Screen y grows downward, so corners above the centre subtract from y. Power sits upper
 * right, and the corners then run clockwise to stamina at the top.
 */
#include "players/radar_chart.h"

namespace rm {

std::array<RadarPoint, 6> RadarCorners(const AbilityLevels& v) {
    const float s = kRadarScale;
    const double c = kRadarCos30;
    const double sd = s;
    const double cx = kRadarCentre, cy = kRadarCentre;
    // Straight axes multiply in single precision, slanted ones in double,
    // as the chart always has.
    auto along = [&](int16_t level) { return static_cast<double>(static_cast<float>(level) * s); };
    // Slanted axes use cos 30° across and half the length up or down, so every corner stays on its
    // 30° axis.
    auto slant = [&](int16_t level) { return level * c * sd; };
    auto half = [&](int16_t level) { return level * 0.5 * sd; };
    const int16_t stamina = v[0], power = v[1], technique = v[2], agility = v[3], shot = v[4], volley = v[5];
    return {{
        {cx + slant(power), cy - half(power)},
        {cx + slant(technique), cy + half(technique)},
        {cx, cy + along(agility)},
        {cx - slant(shot), cy + half(shot)},
        {cx - slant(volley), cy - half(volley)},
        {cx, cy - along(stamina)},
    }};
}

std::array<RadarPoint, 6> RadarFrameCorners() {
    const double r = kRadarRadius, c = kRadarCos30;
    const double cx = kRadarCentre, cy = kRadarCentre;
    return {{
        {cx + r * c, cy - r * 0.5},
        {cx + r * c, cy + r * 0.5},
        {cx, cy + r},
        {cx - r * c, cy + r * 0.5},
        {cx - r * c, cy - r * 0.5},
        {cx, cy - r},
    }};
}

}  // namespace rm
