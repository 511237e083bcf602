/*
 * Reads par curves between their whole-percent points: plainParScore turns a ball into a percent
 * of the quota, curveAt blends the two neighbouring points, and the resulting share scales the
 * total.
 */
#include "curves/curve_at.h"

#include "ground/single_precision.h"
#include "ground/truncate.h"

float curveAt(const Curve& curve, float percent)
{
    constexpr int lastIndex = curvePoints - 1;
    int index = truncateTowardZero(percent);
    // Callers keep the percent within 0 to 100; the clamp only keeps a stray
    // value from reading outside the curve.
    if (index < 0) index = 0;
    if (index > lastIndex) index = lastIndex;
    // At 100 percent both neighbours are the last point, so index 101 is not read.
    const int next = index < lastIndex ? index + 1 : lastIndex;
    const float fraction = percent - static_cast<float>(index);
    const double lower = curve[static_cast<std::size_t>(index)];
    const double upper = curve[static_cast<std::size_t>(next)];
    // With 20 at 37 percent and 24 at 38, a percent of 37.25 gives 21.
    return static_cast<float>(lower + (upper - lower) * fraction);
}

std::int32_t plainParScore(const WicketParTable& wickets, std::int32_t ball, std::int32_t quotaBalls,
                           std::int32_t wicketsLost, float total)
{
    const float share = curveAt(wickets[static_cast<std::size_t>(wicketsLost)], percentProductFirst(ball, quotaBalls));
    return truncateTowardZero(static_cast<double>(share) * total / 100.0);
}
