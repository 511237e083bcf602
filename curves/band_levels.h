#pragma once
// The six bands of a calibration file belong to six levels of scoring: the
// score of a full 300-ball innings that each band's curves describe. A score
// between two levels takes its curves from the two bands around it; below
// the first level the first band serves, above the last the last. The
// programs' curve derivation and the calibration tool that fits the bands
// both read the levels from here.

#include <array>

constexpr int calibrationBands = 6;

using BandLevels = std::array<double, calibrationBands>;

// In runs of a 300-ball innings, band 1 to band 6.
constexpr BandLevels bandLevels{100.0, 200.0, 300.0, 400.0, 500.0, 1800.0};
