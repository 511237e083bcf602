#include "target_directions.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "entered_cases.h"
#include "ground/stop.h"

namespace {

std::string oversText(std::int32_t balls)
{
    return std::to_string(balls / ballsPerOver) + "." + std::to_string(balls % ballsPerOver) + " overs";
}

// Team-2's target when team-1's innings is stopped after `stopBalls` balls
// with `wickets` down and `runs` made, and ended there, so that team-2 gets
// the same balls; nothing when the programs would set none.
std::optional<std::int32_t> endedInningsTarget(EnteredCases& cases, std::int32_t stopBalls, std::int32_t wickets,
                                               std::int32_t runs)
{
    try {
        return cases.endedInningsTarget(stopBalls, wickets, static_cast<float>(runs)).runs;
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

std::optional<std::string> endedInningsBreak(EnteredCases& cases, std::int32_t stopBalls)
{
    // Every run up to three a ball (far past any real rate), then four, six
    // and ten a ball.
    const std::vector<std::int32_t> runs = figuresTried(3 * stopBalls, stopBalls, {4, 6, 10});
    // Targets by wickets (rows) and runs (columns).
    std::vector<std::array<std::int32_t, wicketColumns>> targets(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::int32_t w = 0; w < wicketColumns; ++w) {
            const std::optional<std::int32_t> target = endedInningsTarget(cases, stopBalls, w, runs[i]);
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

// The par with `wickets` down after `ball` balls, as the table writes it.
std::int32_t parAt(const karvo::ParTable& pars, std::int32_t ball, std::int32_t wickets)
{
    return pars.rows[static_cast<std::size_t>(ball - pars.fromBalls)].par[static_cast<std::size_t>(wickets)];
}

// The cases that follow team-1's whole innings of `total`: team-2's overs
// cut before its innings, a stoppage in its innings, and the par tables
// (left in `pars`), set against `lowerTotalPars`, those of a lower total,
// when there is one.
std::optional<std::string> chaseBreak(EnteredCases& cases, std::int32_t quotaBalls, std::int32_t total,
                                      const std::optional<karvo::ParTable>& lowerTotalPars, karvo::ParTable& pars)
{
    // Every case below goes on from this one, and shares its curves.
    const CaseSoFar whole = cases.fullInnings(static_cast<float>(total));
    const std::string after = " after team-1's " + std::to_string(total);

    // Overs lost between the innings: team-2 is given whole overs.
    std::int32_t previous = 0;
    for (std::int32_t given = 1; given * ballsPerOver <= quotaBalls; ++given) {
        const std::int32_t target = betweenInningsTarget(whole, given).runs;
        if (target < previous)
            return "team-2 given " + oversText(given * ballsPerOver) + after + " gets a target of " +
                   std::to_string(target) + ", below the " + std::to_string(previous) + " of one over fewer";
        previous = target;
    }

    // A stoppage in the chase at every over, cut to every length.
    for (std::int32_t stop = ballsPerOver; stop < quotaBalls; stop += ballsPerOver)
        for (std::int32_t w = 0; w < wicketColumns; ++w) {
            const CaseSoFar stopped = stoppedChase(whole, stop, w);
            previous = 0;
            for (std::int32_t toCome = 0; toCome <= quotaBalls - stop; ++toCome) {
                const std::int32_t target = cutChaseTarget(stopped, stop + toCome).runs;
                if (target < previous)
                    return "team-2 stopped at " + oversText(stop) + " with " + std::to_string(w) + " down" + after +
                           " and cut to " + oversText(stop + toCome) + " gets a target of " + std::to_string(target) +
                           ", below the " + std::to_string(previous) + " of one ball fewer";
                previous = target;
            }
        }

    // The par tables.
    pars = firstParTable(whole);
    for (std::int32_t ball = 1; ball <= quotaBalls; ++ball)
        for (std::int32_t w = 0; w < wicketColumns; ++w) {
            const std::int32_t par = parAt(pars, ball, w);
            const std::string state = "the par at " + oversText(ball) + " with " + std::to_string(w) + " down" + after;
            if (ball > 1 && par < parAt(pars, ball - 1, w))
                return state + " is " + std::to_string(par) + ", below the " +
                       std::to_string(parAt(pars, ball - 1, w)) + " a ball earlier";
            if (w > 0 && par < parAt(pars, ball, w - 1))
                return state + " is " + std::to_string(par) + ", below the " +
                       std::to_string(parAt(pars, ball, w - 1)) + " with a wicket fewer";
            if (lowerTotalPars && par < parAt(*lowerTotalPars, ball, w))
                return state + " is " + std::to_string(par) + ", below the " +
                       std::to_string(parAt(*lowerTotalPars, ball, w)) + " after a lower total";
        }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> firstBrokenDirection(const CalibrationTable& table, Format format)
{
    EnteredCases cases(format, table);
    const std::int32_t quotaBalls = formatInfo(format).quotaBalls;
    for (std::int32_t stop = 1; stop < quotaBalls; ++stop)
        if (std::optional<std::string> broken = endedInningsBreak(cases, stop)) return broken;

    std::optional<karvo::ParTable> lower;
    karvo::ParTable pars;
    // Every total up to two a ball of the innings, then three, five and ten.
    for (std::int32_t total : figuresTried(2 * quotaBalls, quotaBalls, {3, 5, 10})) {
        if (std::optional<std::string> broken = chaseBreak(cases, quotaBalls, total, lower, pars)) return broken;
        lower = std::move(pars);
    }
    return std::nullopt;
}
