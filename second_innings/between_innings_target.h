#pragma once
// An interruption between the innings: team-2 is given fewer balls, and the
// runs figure its par is scaled from shrinks with the run potential lost.

#include <cstdint>

#include "curves/scoring_curves.h"

// Run potential of the whole quota, read off the progress curve at its
// percent of a 300-ball innings.
float progressOfQuota(const ProgressCurve& progress, std::int32_t quotaBalls);

// The share of the quota's run potential left in `ballsGiven` balls. Throws
// StopProgram when it leaves single precision.
float resourceRatioOfBallsGiven(const ProgressCurve& progress, std::int32_t ballsGiven, float quotaProgress);

struct BetweenInningsTarget {
    float reducedParTotal = 0.0f;  // the runs figure team-2's par is scaled from
    std::int32_t target = 0;
};

// Team-2's target with the runs figure scaled by `resourceRatio`. Throws
// StopProgram when the figures leave single precision.
BetweenInningsTarget reducedTarget(float parTotal, float resourceRatio);
