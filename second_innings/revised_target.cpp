#include "second_innings/revised_target.h"

#include "curves/curve_at.h"
#include "curves/target_rule.h"
#include "ground/single_precision.h"
#include "ground/stop.h"

namespace {

// Run potential, read off the progress curve, of `balls` balls as a percent
// of what a 300-ball innings would have left after `stopBalls`.
float progressOfBallsAfter(const ProgressCurve& progress, std::int32_t balls, std::int32_t stopBalls)
{
    // After a stop at 120 balls, 90 balls are read at 90 of 180, the 50 percent point of the
    // curve.
    return curveAt(progress, percentQuotientFirst(balls, referenceInningsBalls - stopBalls));
}

}  // namespace

ChaseAtStoppage chaseAtStoppage(const WicketParTable& wickets, const ParRule& rule, std::int32_t stopBalls,
                                std::int32_t wicketsLost)
{
    ChaseAtStoppage at;
    at.parAtStop = finiteFigure(static_cast<float>(anchoredPar(rule, wickets, stopBalls, wicketsLost)));
    at.runsOutstanding = finiteFigure(singleDifference(rule.parTotal, at.parAtStop));
    return at;
}

RevisedChaseTarget reviseChaseTarget(const ProgressCurve& progress, const ParRule& rule, const ChaseAtStoppage& at,
                                     std::int32_t stopBalls, std::int32_t ballsToCome, std::int32_t penaltyRuns)
{
    RevisedChaseTarget revised;
    if (rule.quotaBalls != stopBalls) {
        const float progressToCome = progressOfBallsAfter(progress, ballsToCome, stopBalls);
        const float progressLeft = progressOfBallsAfter(progress, rule.quotaBalls - stopBalls, stopBalls);
        // Run potential all but nil on a hostile calibration can make the
        // ratio overflow; infinity times no runs outstanding is no number.
        const float resourceRatio = finiteFigure(singleQuotientOrZero(progressToCome, progressLeft));
        revised.revisedRemainder = finiteFigure(singleProduct(resourceRatio, at.runsOutstanding));
    }
    revised.revisedParTotal = finiteFigure(singleSum(revised.revisedRemainder, at.parAtStop));
    revised.revisedTarget = targetOfPar(revised.revisedParTotal, penaltyRuns);
    return revised;
}

ParRule carryOverRule(const WicketParTable& wickets, const ChaseAtStoppage& at, const RevisedChaseTarget& revised,
                      std::int32_t stopBalls, std::int32_t wicketsLost, std::int32_t rescheduledBalls)
{
    ParRule rule;
    // The anchor is read against the new quota, not the old: a stop at 120 balls of a rescheduled
    // 240 reads the curve at 50 percent. The wickets lost pick the curve, so they must be a valid
    // index.
    rule.anchorPercent =
        curveAt(wickets[static_cast<std::size_t>(wicketsLost)], percentProductFirst(stopBalls, rescheduledBalls));
    rule.parTotal = revised.revisedParTotal;
    rule.quotaBalls = rescheduledBalls;
    rule.anchorRuns = at.parAtStop;
    return rule;
}
