// The hexagonal radar chart of six abilities, in chart units (1/1440 inch) on
// a square of 2400 with the centre at (1200, 1200).
#pragma once

#include <array>
#include <cstdint>

namespace rm {

constexpr int kRadarSize = 2400;
constexpr int kRadarCentre = 1200;
constexpr int kRadarRadius = 950;
// Chart units per ability level: a level of 250 reaches the frame. Kept as a
// 32-bit float so that corners land where the chart has always drawn them.
constexpr float kRadarScale = 950.0f / 250.0f;
constexpr double kRadarCos30 = 0.866025403784439;

struct RadarPoint {
    double x = 0, y = 0;
    bool operator==(const RadarPoint&) const = default;
};

// Levels in the order stamina, power, technique, agility, shot, volley.
using AbilityLevels = std::array<int16_t, 6>;

// End point of each value line k (line k runs from corner k - 1, corner 5 for
// k = 0, to corner k): 0 power, 1 technique, 2 agility, 3 shot, 4 volley,
// 5 stamina.
std::array<RadarPoint, 6> RadarCorners(const AbilityLevels& levels);

// Corners of the white frame, in the same order as the value corners, so the
// frame is the chart of six levels of 250.
std::array<RadarPoint, 6> RadarFrameCorners();

}  // namespace rm
