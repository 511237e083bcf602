#include "target_directions.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "curves/cometd.h"
#include "curves/curve_at.h"
#include "curves/par_score_grid.h"
#include "first_innings/first_innings_target.h"
#include "ground/stop.h"
#include "second_innings/anchored_par.h"
#include "second_innings/between_innings_target.h"
#include "second_innings/revised_target.h"

namespace {

std::string oversText(std::int32_t balls)
{
    return std::to_string(balls / ballsPerOver) + "." + std::to_string(balls % ballsPerOver) + " overs";
}

// Team-2's target when team-1's innings is stopped after `stopBalls` balls
// with `wickets` down and `runs` made, and ended there, so that team-2 gets
// the same balls; nothing when the programs would set none.
std::optional<std::int32_t> endedInningsTarget(const CalibrationTable& table, std::int32_t quotaBalls,
                                               std::int32_t stopBalls, std::int32_t wickets, std::int32_t runs)
{
    ScoringCurves curves;
    deriveStartingCurves(table, curves);
    Team1Stoppages stoppages;
    stoppages.records[0] = recordStoppage(stopBalls, quotaBalls, wickets, stopBalls);
    stoppages.count = 1;
    try {
        return settleFirstInningsTarget(static_cast<float>(runs), stoppages, quotaBalls, table, curves).targetRuns;
    } catch (const StopProgram&) {
        return std::nullopt;
    }
}

// Every whole figure from 0 to `most`, then `unit` times each of `beyond`:
// the runs or totals a sweep tries, densely where real matches are and a
// few far past them.
std::vector<std::int32_t> figuresTried(std::int32_t most, std::int32_t unit, std::initializer_list<std::int32_t> beyond)
{
    std::vector<std::int32_t> figures;
    for (std::int32_t figure = 0; figure <= most; ++figure) figures.push_back(figure);
    for (std::int32_t times : beyond) figures.push_back(times * unit);
    return figures;
}

std::optional<std::string> endedInningsBreak(const CalibrationTable& table, std::int32_t quotaBalls,
                                             std::int32_t stopBalls)
{
    // Every run up to three a ball (far past any real rate), then four, six
    // and ten a ball.
    const std::vector<std::int32_t> runs = figuresTried(3 * stopBalls, stopBalls, {4, 6, 10});
    // Targets by wickets (rows) and runs (columns).
    std::vector<std::array<std::int32_t, wicketColumns>> targets(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::int32_t w = 0; w < wicketColumns; ++w) {
            const std::optional<std::int32_t> target = endedInningsTarget(table, quotaBalls, stopBalls, w, runs[i]);
            const std::string state = "team-1's innings ended at " + oversText(stopBalls) + " with " +
                                      std::to_string(w) + " down and " + std::to_string(runs[i]) + " runs";
            if (!target) return state + " gets no target";
            targets[i][static_cast<std::size_t>(w)] = *target;
            if (i > 0 && *target < targets[i - 1][static_cast<std::size_t>(w)])
                return state + " gets a target of " + std::to_string(*target) + ", below the " +
                       std::to_string(targets[i - 1][static_cast<std::size_t>(w)]) + " of " +
                       std::to_string(runs[i - 1]) + " runs";
            if (w > 0 && *target > targets[i][static_cast<std::size_t>(w - 1)])
                return state + " gets a target of " + std::to_string(*target) + ", above the " +
                       std::to_string(targets[i][static_cast<std::size_t>(w - 1)]) + " with " + std::to_string(w - 1) +
                       " down";
        }
    }
    return std::nullopt;
}

std::optional<std::string> chaseBreak(const CalibrationTable& table, std::int32_t quotaBalls, std::int32_t total,
                                      ParScoreGrid& lowerTotalPars, ParScoreGrid& pars)
{
    ScoringCurves curves;
    const float parTotal = static_cast<float>(total);
    cometd(parTotal, quotaBalls, table, curves);
    const std::string after = " after team-1's " + std::to_string(total);

    // Overs lost between the innings.
    const float quotaProgress = progressOfQuota(curves.progress, quotaBalls);
    std::int32_t previous = 0;
    for (std::int32_t given = 1; given <= quotaBalls; ++given) {
        const std::int32_t target =
            reducedTarget(parTotal, resourceRatioOfBallsGiven(curves.progress, given, quotaProgress)).target;
        if (target < previous)
            return "team-2 given " + oversText(given) + after + " gets a target of " + std::to_string(target) +
                   ", below the " + std::to_string(previous) + " of one ball fewer";
        previous = target;
    }

    // A stoppage in the chase at every over, cut to every length.
    const ParRule plain{quotaBalls, parTotal, 0.0f, 0.0f};
    for (std::int32_t stop = ballsPerOver; stop < quotaBalls; stop += ballsPerOver)
        for (std::int32_t w = 0; w < wicketColumns; ++w) {
            const ChaseAtStoppage at = chaseAtStoppage(curves.wickets, plain, stop, w);
            previous = 0;
            for (std::int32_t toCome = 0; toCome <= quotaBalls - stop; ++toCome) {
                const std::int32_t target =
                    reviseChaseTarget(curves.progress, plain, at, stop, toCome, 0).revisedTarget;
                if (target < previous)
                    return "team-2 stopped at " + oversText(stop) + " with " + std::to_string(w) + " down" + after +
                           " and cut to " + oversText(stop + toCome) + " gets a target of " + std::to_string(target) +
                           ", below the " + std::to_string(previous) + " of one ball fewer";
                previous = target;
            }
        }

    // The par tables.
    fillPlainParScores(pars, curves.wickets, quotaBalls, parTotal);
    for (std::int32_t ball = 1; ball <= quotaBalls; ++ball)
        for (std::int32_t w = 0; w < wicketColumns; ++w) {
            const std::int32_t par = pars.cell(w, ball);
            const std::string state = "the par at " + oversText(ball) + " with " + std::to_string(w) + " down" + after;
            if (ball > 1 && par < pars.cell(w, ball - 1))
                return state + " is " + std::to_string(par) + ", below the " + std::to_string(pars.cell(w, ball - 1)) +
                       " a ball earlier";
            if (w > 0 && par < pars.cell(w - 1, ball))
                return state + " is " + std::to_string(par) + ", below the " + std::to_string(pars.cell(w - 1, ball)) +
                       " with a wicket fewer";
            if (total > 0 && par < lowerTotalPars.cell(w, ball))
                return state + " is " + std::to_string(par) + ", below the " +
                       std::to_string(lowerTotalPars.cell(w, ball)) + " after a lower total";
        }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> firstBrokenDirection(const CalibrationTable& table, std::int32_t quotaBalls)
{
    for (std::int32_t stop = 1; stop < quotaBalls; ++stop)
        if (std::optional<std::string> broken = endedInningsBreak(table, quotaBalls, stop)) return broken;

    ParScoreGrid lower;
    ParScoreGrid pars;
    // Every total up to two a ball of the innings, then three, five and ten.
    for (std::int32_t total : figuresTried(2 * quotaBalls, quotaBalls, {3, 5, 10})) {
        if (std::optional<std::string> broken = chaseBreak(table, quotaBalls, total, lower, pars)) return broken;
        lower = pars;
    }
    return std::nullopt;
}
