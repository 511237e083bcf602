/*
 * Scales team-2's par total by a ratio of two progress-curve readings: progressOfQuota supplies
 * the divisor for resourceRatioOfBallsGiven, whose result reducedTarget multiplies in.
 */
#include "second_innings/between_innings_target.h"

#include "curves/curve_at.h"
#include "curves/target_rule.h"
#include "ground/single_precision.h"
#include "ground/stop.h"

float progressOfQuota(const ProgressCurve& progress, std::int32_t quotaBalls)
{
    return curveAt(progress, percentQuotientFirst(quotaBalls, referenceInningsBalls));
}

float resourceRatioOfBallsGiven(const ProgressCurve& progress, std::int32_t ballsGiven, float quotaProgress)
{
    // Product first here, quotient first in progressOfQuota: single-precision rounding can differ
    // between the two orders, so they are not interchangeable.
    const float progressGiven = curveAt(progress, percentProductFirst(ballsGiven, referenceInningsBalls));
    // A quota with no run potential at all leaves nothing to share out.
    return finiteFigure(singleQuotientOrZero(progressGiven, quotaProgress));
}

BetweenInningsTarget reducedTarget(float parTotal, float resourceRatio)
{
    // A par total of 250 at ratio 0.8 becomes 200; the target is taken from that checked figure,
    // never from an overflowed product.
    BetweenInningsTarget result;
    result.reducedParTotal = finiteFigure(singleProduct(parTotal, resourceRatio));
    result.target = targetOfPar(result.reducedParTotal);
    return result;
}
