#include "curves/cometd.h"

#include <cmath>

#include "ground/single_precision.h"
#include "ground/truncate.h"

namespace {

constexpr int referenceBand = 4;  // its progress curve scales any score to 300 balls
constexpr int lowestBand = 1;     // level 100, and everything below it
constexpr int highestBand = 6;    // level 1800, and everything above it
constexpr double lastIntervalStart = 500.0;
constexpr double lastIntervalWidth = 1300.0;  // from level 500 to level 1800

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
    const float q = static_cast<float>(s / 100.0);
    // Every comparison is false for not-a-number, which falls through to band 6.
    if (q < 1.0f) return {lowestBand, lowestBand, 0.0f};
    if (q >= 1.0f && q < 5.0f) {
        const int n = static_cast<int>(q);  // whole hundreds: 1 to 4
        const float t = static_cast<float>((s - 100.0 * n) / 100.0);
        return {n, n + 1, t};
    }
    if (q >= 5.0f && q < 18.0f)
        return {5, highestBand, static_cast<float>((s - lastIntervalStart) / lastIntervalWidth)};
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
