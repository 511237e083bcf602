#pragma once
// cometd: derives the progress curve and the ten wicket par curves for a
// score made over a number of balls. The score is scaled up to a full
// 300-ball innings with band 4's progress curve, and the bands whose score
// levels bracket that 300-ball score are interpolated.

#include <cstdint>

#include "curves/calibration_table.h"
#include "curves/scoring_curves.h"

void cometd(const float& score, const std::int32_t& balls, const CalibrationTable& table, ScoringCurves& curves);

// The band pair and interpolation fraction for a 300-ball score; the band
// numbers are equal (and the fraction 0) where one band is taken unchanged.
struct BandChoice {
    int lowerBand;
    int upperBand;
    float fraction;
};
BandChoice chooseBands(float threeHundredBallScore);
