#pragma once
// Overs and balls as the official types them ("30,2"). Only the total counts,
// so 14 overs and 8 balls are 92 balls; it is formed wide enough that no
// typed figure overflows.

#include <cstdint>

#include "curves/scoring_curves.h"

struct OversAndBalls {
    std::int32_t overs = 0;
    std::int32_t balls = 0;
    std::int64_t total() const { return std::int64_t{overs} * ballsPerOver + balls; }
};
