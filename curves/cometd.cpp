#include "curves/cometd.h"

#include <cmath>

#include "ground/single_precision.h"
#include "ground/truncate.h"

namespace {

constexpr int referenceBand = 4;               // its progress curve scales any score to 300 balls
constexpr int lowestBand = 1;                  // its level, and everything below it
constexpr int highestBand = calibrationBands;  // its level, and everything above it

// A 300-ball score and a band level are compared in hundreds of runs, held
// in single precision.
float inHundreds(double runs)
{
    return static_cast<float>(runs / 100.0);
}

// The reference curve c: c[0] = 0 and band 4's progress values after it.
Curve referenceCurve(const CalibrationTable& table)
{
    Curve c{};
    for (int p = 1; p < curvePoints; ++p) c[static_cast<std::size_t>(p)] = table.at(referenceBand, p)[0];
    return c;
}

}  // namespace

BandChoice chooseBands(float threeHundredBallScore)
{
    const double s = threeHundredBallScore;
    const float q = inHundreds(s);
    // Every comparison is false for not-a-number, which falls through to the
    // highest band.
    if (q < inHundreds(bandLevels[lowestBand - 1])) return {lowestBand, lowestBand, 0.0f};
    for (int band = lowestBand; band < highestBand; ++band) {
        const double lower = bandLevels[static_cast<std::size_t>(band - 1)];
        const double upper = bandLevels[static_cast<std::size_t>(band)];
        if (q >= inHundreds(lower) && q < inHundreds(upper))
            return {band, band + 1, static_cast<float>((s - lower) / (upper - lower))};
    }
    return {highestBand, highestBand, 0.0f};
}

void cometd(const float& score, const std::int32_t& balls, const CalibrationTable& table, ScoringCurves& curves)
{
    // Percent of a 300-ball innings.
    const float x = percentProductFirst(balls, referenceInningsBalls);
    // Innings of 0 to 302 balls keep both indexes on the curve; the clamp
    // only guards the arithmetic against a count no caller hands in.
    int k = truncateTowardZero(x);
    if (k < 0) k = 0;
    if (k > curvePoints - 1) k = curvePoints - 1;
    const float d = x - static_cast<float>(k);
    const int k1 = k < curvePoints - 1 ? k + 1 : curvePoints - 1;

    // The share of the innings total normally reached after `balls` balls,
    // interpolated and divided by 100 in one step.
    const Curve c = referenceCurve(table);
    const double ck = c[static_cast<std::size_t>(k)];
    const double ck1 = c[static_cast<std::size_t>(k1)];
    const float g = static_cast<float>((ck + (ck1 - ck) * d) / 100.0);

    BandChoice bands{};
    if (g == 0.0f) {
        // No reference share (0 balls, or a zero progress value): the 300-ball
        // score is unbounded, or undefined for a score of 0. A positive or zero
        // score takes band 6, a negative one band 1.
        bands = score < 0.0f ? BandChoice{lowestBand, lowestBand, 0.0f} : BandChoice{highestBand, highestBand, 0.0f};
    } else {
        const float s = singleQuotient(score, g);
        bands = chooseBands(s);
    }

    curves.progress[0] = 0.0f;
    for (auto& column : curves.wickets) column[0] = 0.0f;
    const double t = bands.fraction;
    for (int p = 1; p < curvePoints; ++p) {
        const auto& lo = table.at(bands.lowerBand, p);
        const auto& hi = table.at(bands.upperBand, p);
        const auto at = static_cast<std::size_t>(p);
        if (bands.lowerBand == bands.upperBand) {
            curves.progress[at] = lo[0];
            for (std::size_t w = 0; w < wicketColumns; ++w) curves.wickets[w][at] = lo[w + 1];
            continue;
        }
        curves.progress[at] = static_cast<float>(lo[0] + (static_cast<double>(hi[0]) - lo[0]) * t);
        for (std::size_t w = 0; w < wicketColumns; ++w)
            curves.wickets[w][at] = static_cast<float>(lo[w + 1] + (static_cast<double>(hi[w + 1]) - lo[w + 1]) * t);
    }
}
