#pragma once
#include <cstdint>

#include "curves/scoring_curves.h"

// A curve read at a real percent by straight-line interpolation between its
// two neighbouring whole percents, held in single precision.
float curveAt(const Curve& curve, float percent);

// Par after `ball` balls of an innings of `quotaBalls` with `wicketsLost`
// wickets down, for a runs figure `total`, truncated to whole runs.
std::int32_t plainParScore(const WicketParTable& wickets, std::int32_t ball, std::int32_t quotaBalls,
                           std::int32_t wicketsLost, float total);
