#include "first_innings/first_innings_target.h"

#include <cmath>
#include <limits>

#include "curves/cometd.h"
#include "curves/curve_at.h"
#include "curves/target_rule.h"
#include "ground/single_precision.h"
#include "ground/stop.h"

namespace {

constexpr float dampingPower = 0.9f;
constexpr float settledWithin = 0.1f;  // runs
constexpr int mostSettlingPasses = 999;

}  // namespace

Team1Stoppage recordStoppage(std::int32_t stopBalls, std::int32_t quotaInForce, std::int32_t wicketsLost,
                             std::int32_t rescheduledBalls)
{
    return {stopBalls, percentQuotientFirst(stopBalls, quotaInForce), wicketsLost, rescheduledBalls};
}

void deriveStartingCurves(const CalibrationTable& table, ScoringCurves& curves)
{
    cometd(startingCurvesRuns, startingCurvesBalls, table, curves);
}

StoppageValuation evaluateStoppages(const ScoringCurves& curves, const Team1Stoppages& stoppages,
                                    std::int32_t startingQuota, float runs)
{
    float team1Share = 100.0f;
    float anchorShare = 0.0f;
    float anchorPercent = 0.0f;
    std::int32_t quotaInForce = startingQuota;
    const float fullQuotaProgress =
        curveAt(curves.progress, percentQuotientFirst(startingQuota, referenceInningsBalls));

    for (int i = 0; i < stoppages.count; ++i) {
        const Team1Stoppage& stop = stoppages.records[static_cast<std::size_t>(i)];
        const Curve& wicketCurve = curves.wickets[static_cast<std::size_t>(stop.wicketsLost)];
        const std::int32_t b = stop.stopBalls;
        const std::int32_t n = stop.rescheduledBalls;

        // The wicket-curve percent gained since the previous stoppage, as a
        // fraction of what was left of the rescheduled innings, uses up the
        // same fraction of what was left of team-1's share. A curve already
        // at 100 leaves nothing further to use.
        const float w = curveAt(wicketCurve, stop.percentOfQuota);
        const double span = 100.0 - anchorPercent;
        const double gained = span == 0.0 ? 0.0 : (static_cast<double>(w) - anchorPercent) / span;
        // The share used, the ratio and the share carried to the next
        // stoppage are held finite: on a hostile calibration an overflowed
        // one would meet a gain or a ratio of 0, and infinity times 0 is no
        // number.
        const float usedShare =
            finiteFigure(static_cast<float>(gained * (static_cast<double>(team1Share) - anchorShare) + anchorShare));

        float shareAfterCut = 0.0f;
        const double ballsAfterStop = referenceInningsBalls - b;
        if (ballsAfterStop != 0.0) {
            const float progressToCome = curveAt(curves.progress, percentQuotientFirst(n - b, ballsAfterStop));
            const float progressLeft = curveAt(curves.progress, percentQuotientFirst(quotaInForce - b, ballsAfterStop));
            const float resourceRatio = finiteFigure(singleQuotientOrZero(progressToCome, progressLeft));
            shareAfterCut = static_cast<float>((static_cast<double>(team1Share) - usedShare) * resourceRatio);
        }
        team1Share = finiteFigure(singleSum(usedShare, shareAfterCut));

        if (i + 1 < stoppages.count) {
            anchorShare = usedShare;
            anchorPercent = curveAt(wicketCurve, percentQuotientFirst(b, n));
            quotaInForce = n;
        }
    }

    const std::int32_t finalQuota = stoppages.records[static_cast<std::size_t>(stoppages.count - 1)].rescheduledBalls;
    // A full quota with no run potential at all (progress values of 0 in
    // the calibration) leaves nothing to share out, as between the innings.
    const float team2Share =
        fullQuotaProgress == 0.0f
            ? 0.0f
            : percentQuotientFirst(curveAt(curves.progress, percentQuotientFirst(finalQuota, referenceInningsBalls)),
                                   fullQuotaProgress);

    // An innings worth nothing (a share of 0 or less) is refused by the
    // settling; no ratio is formed for it. A share so small that the ratio
    // would leave single precision is worth nothing too. Only a ratio from 0
    // to 1 is damped: a negative one (negative calibration values) has no
    // power 0.9.
    const double ratio = team1Share > 0.0f ? static_cast<double>(team2Share) / team1Share : 0.0;
    const bool ratioHeld = std::fabs(ratio) <= std::numeric_limits<float>::max();
    StoppageValuation valuation;
    valuation.team1Share = ratioHeld ? team1Share : 0.0f;
    valuation.shareRatio = ratioHeld ? static_cast<float>(ratio) : 0.0f;
    if (valuation.shareRatio >= 0.0f && valuation.shareRatio < 1.0f)
        valuation.shareRatio =
            static_cast<float>(std::pow(static_cast<double>(valuation.shareRatio), static_cast<double>(dampingPower)));
    valuation.adjustedScore = singleProduct(runs, valuation.shareRatio);
    valuation.targetRuns = targetOfPar(valuation.adjustedScore);
    return valuation;
}

SettledTarget settleFirstInningsTarget(float runs, const Team1Stoppages& stoppages, std::int32_t startingQuota,
                                       const CalibrationTable& table, ScoringCurves& curves)
{
    const char* const tooLarge = "Team-1's runs are too large to scale to a target; the program stops.";
    const auto valueOrStop = [&] {
        const StoppageValuation valuation = evaluateStoppages(curves, stoppages, startingQuota, runs);
        if (!(valuation.team1Share > 0.0f))
            throw StopProgram("Team-1's innings as interrupted is worth nothing on the calibration curves, "
                              "so no target can be set; the program stops.");
        finiteFigure(valuation.adjustedScore, tooLarge);
        return valuation;
    };
    // Runs scaled up to a whole innings can leave single precision even when
    // the adjusted score does not; the settling would then subtract infinity
    // from infinity.
    StoppageValuation valuation = valueOrStop();
    float projectedScore = finiteFigure(percentQuotientFirst(runs, valuation.team1Share), tooLarge);
    int derivations = 0;
    while (derivations < mostSettlingPasses) {
        cometd(projectedScore, startingQuota, table, curves);
        ++derivations;
        valuation = valueOrStop();
        const float newProjection = finiteFigure(percentProductFirst(runs, valuation.team1Share), tooLarge);
        if (std::fabs(static_cast<double>(projectedScore) - newProjection) > settledWithin)
            projectedScore = static_cast<float>((static_cast<double>(newProjection) + projectedScore) / 2.0);
        else
            break;
    }

    const std::int32_t finalQuota = stoppages.records[static_cast<std::size_t>(stoppages.count - 1)].rescheduledBalls;
    return {valuation.targetRuns, valuation.adjustedScore, finalQuota, derivations};
}
