/*
 * Places virtual stoppages in matches that were played through, has the target revised for each,
 * and measures how far that shifts the modelled chance of winning. virtualInterruptions walks the
 * plan of the format and builds the cases; judge fills in each case's chances before and after.
 * driftFigures and absDpGap reduce cases to means with bootstrap errors, and the Markdown
 * functions group and print them. instrumentStdErrors judges the same cases again under models
 * refitted to resampled matches, with the revised targets left as they were.
 */
#include "interruption_fairness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "chase_groups.h"
#include "fixed_draws.h"
#include "ground/stop.h"

namespace {

// Where the virtual interruptions fall, in overs.
struct InterruptionPlan {
    std::vector<int> chaseStops;  // overs bowled in the chase at the stoppage
    std::vector<int> chaseCuts;   // overs the chase is cut by
    // Overs taken off the chase before its first ball.
    std::vector<int> oversLostBetween;
    // Overs bowled when team-1's innings is ended, which are also the overs that team-2 then gets.
    std::vector<int> firstInningsStops;
};

const InterruptionPlan& planFor(Format format)
{
    // kindName spells these overs out in its row names, so a change here needs one there too.
    static const InterruptionPlan odi{
        {5, 10, 15, 20, 25, 30, 35, 40}, {5, 10, 20}, {5, 10, 15, 20, 25, 30}, {20, 25, 30, 35, 40, 45}};
    static const InterruptionPlan t20{
        {2, 4, 6, 8, 10, 12, 14}, {2, 4, 8}, {2, 4, 6, 8, 10}, {6, 8, 10, 12, 14, 16, 18}};
    // Any format but odi gets the shorter plan.
    return format == Format::odi ? odi : t20;
}

constexpr double movedFar = 0.05;  // a chance moved by more than 5 percentage points
constexpr int bootstrapDraws = 400;

// Spread of a figure over bootstrap draws of the matches: each draw picks as
// many matches as there are, with replacement, and `figureOf` gives the
// figure of the picked ones (by index). The seed is fixed, so a table is the
// same on every run.
double bootstrapSpread(std::size_t matches, const std::function<double(const std::vector<std::size_t>&)>& figureOf)
{
    // The stream starts afresh in each call, so two figures over the same number of matches see
    // the same picks, and the order of calls does not matter. There must be at least one match, as
    // the draw takes a remainder by their number.
    FixedDraws draws(0x2545F4914F6CDD1Dull);
    std::vector<std::size_t> picked(matches);
    double sum = 0.0;
    double sumSquares = 0.0;
    for (int draw = 0; draw < bootstrapDraws; ++draw) {
        for (std::size_t& p : picked) {
            p = draws.below(matches);
        }
        const double figure = figureOf(picked);
        sum += figure;
        sumSquares += figure * figure;
    }
    const double mean = sum / bootstrapDraws;
    // Rounding can bring the variance of a nearly constant figure just below zero, and its root
    // would then not be a number.
    return std::sqrt(std::max(0.0, sumSquares / bootstrapDraws - mean * mean));
}

CalibrationTable tableOfText(Format format, const std::string& calibrationText)
{
    std::istringstream in(calibrationText);
    return readCalibrationTable(in, formatInfo(format).calibrationName);
}

// The target as the program shows it: a figure too wide for its field shows
// as asterisks, which is no target.
int shownTarget(const karvo::Target& target)
{
    // -1 is also what the calculator's methods return when StopProgram is thrown, so callers have
    // one test for no target.
    return target.shownInFull ? target.runs : -1;
}

}  // namespace

// The calibration text is parsed once here; the targets asked for later all work from cases_.
TargetCalculator::TargetCalculator(Format format, const std::string& calibrationText)
    : cases_(format, tableOfText(format, calibrationText))
{
}

// A stoppage in the chase of team-1's total, with no earlier one and no
// penalty runs.
int TargetCalculator::chaseCut(int team1Total, int stopOvers, int wicketsLost, int rescheduledOvers) const
{
    try {
        CaseSoFar whole = cases_.fullInnings(static_cast<float>(team1Total));
        // rescheduledOvers is the length of the whole chase, not what remains after the stoppage:
        // a 50-over chase cut by 10 passes 40, whether it was stopped at over 5 or 30.
        return shownTarget(cutChaseTarget(stoppedChase(std::move(whole), ballsPerOver * stopOvers, wicketsLost),
                                          ballsPerOver * rescheduledOvers));
    } catch (const StopProgram&) {
        return -1;
    }
}

int TargetCalculator::betweenInnings(int team1Total, int oversGiven) const
{
    try {
        CaseSoFar whole = cases_.fullInnings(static_cast<float>(team1Total));
        // The length goes in as overs here, while the other two methods turn theirs into balls.
        return shownTarget(betweenInningsTarget(std::move(whole), oversGiven));
    } catch (const StopProgram&) {
        return -1;
    }
}

// Team-1's innings ended at a stoppage: cut to the balls already bowled.
int TargetCalculator::firstInningsEnded(int team1Runs, int stopOvers, int wicketsLost) const
{
    try {
        return shownTarget(
            cases_.endedInningsTarget(ballsPerOver * stopOvers, wicketsLost, static_cast<float>(team1Runs)));
    } catch (const StopProgram&) {
        return -1;
    }
}

// Needs revisedTarget and the state at the stoppage set beforehand. It writes only before and
// after, so a case can be judged again under other models.
void judge(VirtualInterruption& c, const WinModels& models)
{
    const FormatInfo& info = formatInfo(models.format);
    const double quota = info.quotaBalls;
    const int target = c.team1Total + 1;
    // For 10 overs lost of 50 this is 240 balls.
    const double ballsGiven = 6.0 * (info.overs - c.oversLost);
    switch (c.kind) {
    case InterruptionKind::chaseCut:
        // With 250 made by team-1 and the chase on 90 after 20 overs, this asks for 161 runs from
        // 180 balls.
        c.before = models.chaseChance(target - c.runsAtStop, quota - 6.0 * c.stopOvers, c.wicketsLost, target, quota);
        // If the same chase is cut by 10 overs to a target of 220, this asks for 130 runs from 120
        // balls. A revised target at or below the score goes to the model as zero or fewer runs to
        // get.
        c.after = models.chaseChance(c.revisedTarget - c.runsAtStop, ballsGiven - 6.0 * c.stopOvers, c.wicketsLost,
                                     c.revisedTarget, ballsGiven);
        break;
    case InterruptionKind::betweenInnings:
        c.before = models.startChance(target, quota);
        c.after = models.startChance(c.revisedTarget, ballsGiven);
        break;
    case InterruptionKind::firstInningsEnded:
        // The chance before comes from team-1's state at the stoppage, as if it would bat on; the
        // chance after is that of a fresh chase over the overs team-1 had.
        c.before = models.firstInningsChance(c.runsAtStop, 6.0 * c.stopOvers, c.wicketsLost);
        c.after = models.startChance(c.revisedTarget, 6.0 * c.stopOvers);
        break;
    }
}

std::vector<VirtualInterruption> virtualInterruptions(const MatchData& judged, const TargetCalculator& calculator,
                                                      const WinModels& models)
{
    const FormatInfo& info = formatInfo(judged.format);
    const InterruptionPlan& plan = planFor(judged.format);
    std::vector<VirtualInterruption> cases;
    for (const Match& m : judged.matches) {
        // The virtual stoppage should be the only one, and the chances need a played chase with an
        // outcome, so matches without these are left out.
        if (!m.uninterrupted || chaseOutcome(m) < 0.0 || m.firstTotal <= 0 || m.second.empty()) {
            continue;
        }
        const int total = m.firstTotal;
        const int target = total + 1;
        // Holds what the cases of one match share; each case starts as a copy of it.
        VirtualInterruption base;
        base.matchId = m.id;
        base.team1Total = total;

        for (int stop : plan.chaseStops) {
            const InningsAt at = inningsAt(m.second, stop);
            // No stoppage is placed where the chase does not go on, has reached its target or has
            // lost ten wickets.
            if (!at.goesOn || at.score >= target || at.wicketsDown >= 10) {
                continue;
            }
            for (int cut : plan.chaseCuts) {
                const int rescheduled = info.overs - cut;
                // The chase must have overs left after the stoppage: stopped at over 35 of 50, a
                // cut of 20 leaves 30 and is skipped, while a cut of 10 leaves 40 and is kept.
                if (rescheduled <= stop) {
                    continue;
                }
                const int revised = calculator.chaseCut(total, stop, at.wicketsDown, rescheduled);
                // Drops only the cases without a target; one that the side has already passed at
                // the stoppage stays in.
                if (revised < 0) {
                    continue;
                }
                VirtualInterruption c = base;
                c.kind = InterruptionKind::chaseCut;
                c.stopOvers = stop;
                c.oversLost = cut;
                c.wicketsLost = at.wicketsDown;
                c.runsAtStop = at.score;
                c.revisedTarget = revised;
                // Comes after the fields are set, because judge reads the revised target and the
                // state from the case.
                judge(c, models);
                cases.push_back(c);
            }
        }

        for (int lost : plan.oversLostBetween) {
            const int given = info.overs - lost;
            // Needs no state of play, as neither innings is in progress: the total and the overs
            // given settle the target.
            const int revised = calculator.betweenInnings(total, given);
            if (revised <= 0) {
                continue;
            }
            VirtualInterruption c = base;
            c.kind = InterruptionKind::betweenInnings;
            c.oversLost = lost;
            c.revisedTarget = revised;
            judge(c, models);
            cases.push_back(c);
        }

        for (int stop : plan.firstInningsStops) {
            // Reads team-1's own innings, so the score passed on is the one at the stoppage, while
            // team1Total in the case remains the final total.
            const InningsAt at = inningsAt(m.first, stop);
            if (!at.goesOn || at.wicketsDown >= 10) {
                continue;
            }
            const int revised = calculator.firstInningsEnded(at.score, stop, at.wicketsDown);
            if (revised <= 0) {
                continue;
            }
            VirtualInterruption c = base;
            c.kind = InterruptionKind::firstInningsEnded;
            c.stopOvers = stop;
            // Makes the overs left over equal to stopOvers: an innings ended at over 30 of 50
            // loses 20 and gives team-2 30.
            c.oversLost = info.overs - stop;
            c.wicketsLost = at.wicketsDown;
            c.runsAtStop = at.score;
            c.revisedTarget = revised;
            judge(c, models);
            cases.push_back(c);
        }
    }
    return cases;
}

DriftFigures driftFigures(const std::vector<const VirtualInterruption*>& cases)
{
    DriftFigures f;
    f.cases = static_cast<int>(cases.size());
    // Returns before the divisions below, leaving the other figures at their defaults.
    if (cases.empty()) {
        return f;
    }
    // Cases of one match share its result and its states: they are drawn
    // together in the bootstrap.
    std::map<std::string, std::pair<double, int>> byMatch;  // sum of dP, cases
    for (const VirtualInterruption* c : cases) {
        const double dp = c->dP();
        f.meanDp += dp;
        f.meanAbsDp += std::fabs(dp);
        // A shift of exactly movedFar does not count as far.
        f.shareOver5 += std::fabs(dp) > movedFar ? 1.0 : 0.0;
        auto& entry = byMatch[c->matchId];
        entry.first += dp;
        entry.second += 1;
    }
    f.meanDp /= f.cases;
    f.meanAbsDp /= f.cases;
    f.shareOver5 /= f.cases;
    f.matches = static_cast<int>(byMatch.size());
    std::vector<std::pair<double, int>> matches;
    for (const auto& [id, entry] : byMatch) {
        matches.push_back(entry);
    }
    // Pools the cases of the drawn matches, so a match weighs by its number of cases. If one match
    // has a sum of 0.30 over 3 cases and another -0.05 over 1, drawing each once gives 0.25 / 4 =
    // 0.0625, and drawing the first twice gives 0.10. The count cannot be zero, since a match is
    // listed only if it has a case.
    f.meanDpStdError = bootstrapSpread(matches.size(), [&](const std::vector<std::size_t>& picked) {
        double dpSum = 0.0;
        int count = 0;
        for (std::size_t i : picked) {
            dpSum += matches[i].first;
            count += matches[i].second;
        }
        return dpSum / count;
    });
    return f;
}

// The spread found here holds the uncertainty of the fitted models as well as that of the choice
// of matches, whereas driftFigures keeps the models fixed. The price is one full fit per draw;
// draws must be above zero.
std::array<double, interruptionKinds> instrumentStdErrors(const MatchData& data,
                                                          const std::vector<VirtualInterruption>& cases, int draws)
{
    std::map<std::string, std::size_t> indexOf;
    for (std::size_t i = 0; i < data.matches.size(); ++i) {
        indexOf.emplace(data.matches[i].id, i);
    }
    std::array<double, interruptionKinds> sum{}, sumSquares{};
    FixedDraws picks(0x9E3779B97F4A7C15ull);
    for (int draw = 0; draw < draws; ++draw) {
        // Matches drawn with replacement; the models are fitted again on them
        // and every case counts as often as its match was drawn.
        std::vector<int> times(data.matches.size(), 0);
        MatchData drawn;
        drawn.format = data.format;
        for (std::size_t i = 0; i < data.matches.size(); ++i) {
            const std::size_t pick = picks.below(data.matches.size());
            ++times[pick];
            // A match picked twice is put in twice, so the fit gives it double weight, in step
            // with times.
            drawn.matches.push_back(data.matches[pick]);
        }
        const WinModels models = fitWinModels(drawn);
        std::array<double, interruptionKinds> dpSum{}, weight{};
        // Taken by value, because judge overwrites the chances and the caller's cases must keep
        // theirs.
        for (VirtualInterruption c : cases) {
            const auto found = indexOf.find(c.matchId);
            // A case whose match is not in data counts as not drawn.
            const int count = found == indexOf.end() ? 0 : times[found->second];
            if (count == 0) {
                continue;
            }
            judge(c, models);
            // A match drawn twice with a shift of 0.03 adds 0.06 to the sum and 2 to the weight.
            dpSum[static_cast<int>(c.kind)] += count * c.dP();
            weight[static_cast<int>(c.kind)] += count;
        }
        for (int k = 0; k < interruptionKinds; ++k) {
            // A draw that holds no case of a kind enters as 0 and avoids dividing by zero.
            const double mean = weight[k] > 0 ? dpSum[k] / weight[k] : 0.0;
            sum[k] += mean;
            sumSquares[k] += mean * mean;
        }
    }
    std::array<double, interruptionKinds> errors{};
    for (int k = 0; k < interruptionKinds; ++k) {
        const double mean = sum[k] / draws;
        errors[k] = std::sqrt(std::max(0.0, sumSquares[k] / draws - mean * mean));
    }
    return errors;
}

AbsDpGap absDpGap(const std::vector<const VirtualInterruption*>& cases,
                  const std::vector<const VirtualInterruption*>& reference)
{
    // Per match, of each set: the sum of |dP| and the number of cases.
    struct MatchSums {
        std::array<double, 2> absDp{};
        std::array<int, 2> count{};
        void add(const MatchSums& other)
        {
            for (int s = 0; s < 2; ++s) {
                absDp[s] += other.absDp[s];
                count[s] += other.count[s];
            }
        }
        // With 0.6 over 10 cases against 0.2 over 5, the gap is 0.06 - 0.04 = 0.02. It is 0 when
        // either set has no case, which can happen in a bootstrap draw.
        double gap() const { return count[0] == 0 || count[1] == 0 ? 0.0 : absDp[0] / count[0] - absDp[1] / count[1]; }
    };
    // Keyed by match across both sets, so a bootstrap draw takes a match's cases from both
    // together. What the sets have in common through the match then largely cancels in the gap and
    // does not inflate its error.
    std::map<std::string, MatchSums> byMatch;
    MatchSums all;
    for (int s = 0; s < 2; ++s) {
        for (const VirtualInterruption* c : s == 0 ? cases : reference) {
            for (MatchSums* sums : {&byMatch[c->matchId], &all}) {
                sums->absDp[s] += std::fabs(c->dP());
                sums->count[s] += 1;
            }
        }
    }
    std::vector<MatchSums> matches;
    for (const auto& [id, sums] : byMatch) {
        matches.push_back(sums);
    }
    AbsDpGap g;
    g.gap = all.gap();
    // bootstrapSpread cannot draw from zero matches.
    if (!matches.empty()) {
        g.stdError = bootstrapSpread(matches.size(), [&](const std::vector<std::size_t>& picked) {
            MatchSums drawn;
            for (std::size_t i : picked) {
                drawn.add(matches[i]);
            }
            return drawn.gap();
        });
    }
    return g;
}

const char* kindName(InterruptionKind kind, Format format)
{
    const bool odi = format == Format::odi;
    switch (kind) {
    case InterruptionKind::chaseCut:
        return odi ? "chase cut by 5, 10 or 20 overs at over 5..40" : "chase cut by 2, 4 or 8 overs at over 2..14";
    case InterruptionKind::betweenInnings:
        return odi ? "overs lost between the innings (5..30)" : "overs lost between the innings (2..10)";
    case InterruptionKind::firstInningsEnded:
        return odi ? "team-1's innings ended at over 20..45, team-2 given the same overs"
                   : "team-1's innings ended at over 6..18, team-2 given the same overs";
    }
    return "";
}

namespace {

std::string figuresCell(DriftFigures f, double stdError = -1.0)
{
    // A negative stdError keeps the bootstrap error that driftFigures found; f is a copy, so the
    // caller's figures do not change.
    if (stdError >= 0.0) {
        f.meanDpStdError = stdError;
    }
    char buffer[120];
    // Fractions are shown as percentage points: a mean of 0.0123 with error 0.004, a mean size of
    // 0.031 and a share of 0.25 read "+1.2 ± 0.4 / 3.1 / 25%".
    std::snprintf(buffer, sizeof buffer, "%+.1f ± %.1f / %.1f / %.0f%%", 100.0 * f.meanDp, 100.0 * f.meanDpStdError,
                  100.0 * f.meanAbsDp, 100.0 * f.shareOver5);
    return buffer;
}

std::string header(const std::vector<NamedCases>& sets, const std::string& first)
{
    std::string text = "| " + first + " | cases |";
    for (const NamedCases& set : sets) {
        text += " " + set.name + ": mean dP ± se / mean abs dP / share moved > 5 pp |";
    }
    text += "\n| --- | ---: |";
    for (std::size_t i = 0; i < sets.size(); ++i) {
        text += " ---: |";
    }
    return text + "\n";
}

using Grouping = std::function<std::string(const VirtualInterruption&)>;

std::string groupedRows(const std::vector<NamedCases>& sets, InterruptionKind kind, const Grouping& groupOf,
                        const std::vector<std::array<double, interruptionKinds>>& errors = {})
{
    std::vector<std::string> order;
    std::set<std::string> seen;
    // The rows come from the first set alone, so there must be one, and a group found only in a
    // later set gets no row.
    for (const VirtualInterruption& c : sets.front().cases) {
        if (c.kind == kind && seen.insert(groupOf(c)).second) {
            order.push_back(groupOf(c));
        }
    }
    // Sorts by leading number, so "5 overs lost" comes before "10 overs lost". Names that start
    // with a letter all read as 0 and fall back to the order of their text.
    std::sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
        const int na = std::atoi(a.c_str());
        const int nb = std::atoi(b.c_str());
        return na != nb ? na < nb : a < b;
    });
    std::string text;
    for (const std::string& group : order) {
        std::string line;
        int count = 0;
        for (std::size_t s = 0; s < sets.size(); ++s) {
            const NamedCases& set = sets[s];
            std::vector<const VirtualInterruption*> picked;
            for (const VirtualInterruption& c : set.cases) {
                if (c.kind == kind && groupOf(c) == group) {
                    picked.push_back(&c);
                }
            }
            count = static_cast<int>(picked.size());
            // Sets beyond the end of errors, or all of them when none are given, fall back to the
            // bootstrap error.
            const double error = s < errors.size() ? errors[s][static_cast<int>(kind)] : -1.0;
            // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on
            // a literal added to a temporary string at -O3.
            line += " ";
            line += figuresCell(driftFigures(picked), error);
            line += " |";
        }
        text += "| " + group + " | " + std::to_string(count) + " |" + line + "\n";
    }
    return text;
}

std::string wicketGroup(int w)
{
    return std::string(wicketGroupNames[wicketGroupOf(w)]) + " down";
}

std::string totalGroup(int total, Format format, Players players)
{
    return "total " + totalGroupName(totalGroupOf(total, format, players), format, players);
}

}  // namespace

std::string driftSummaryMarkdown(const std::vector<NamedCases>& sets, Format format,
                                 const std::vector<std::array<double, interruptionKinds>>& errors)
{
    std::string text = header(sets, "kind of interruption");
    for (int k = 0; k < interruptionKinds; ++k) {
        const auto kind = static_cast<InterruptionKind>(k);
        // The group name is the same for each case of the kind, which gives one row per kind, or
        // none if the first set has no case of it.
        text += groupedRows(
            sets, kind, [&](const VirtualInterruption&) { return std::string(kindName(kind, format)); }, errors);
    }
    return text;
}

// The reference is an index into sets and must be a valid one; that set gets no column, being what
// the others are measured against.
std::string absDpGapMarkdown(const std::vector<NamedCases>& sets, std::size_t reference, Format format)
{
    std::string text = "| kind of interruption |";
    std::string rule = "| --- |";
    for (std::size_t s = 0; s < sets.size(); ++s) {
        if (s != reference) {
            text += " " + sets[s].name + ": mean abs dP less the " + sets[reference].name + "' ± se |";
            rule += " ---: |";
        }
    }
    text += "\n" + rule + "\n";
    // One row per kind, and a last one of every case of the three kinds
    // together (each case counting once, so the kind with most cases, the
    // chase cut, weighs most).
    const auto ofKind = [](const NamedCases& set, int kind) {
        std::vector<const VirtualInterruption*> picked;
        for (const VirtualInterruption& c : set.cases) {
            // The value interruptionKinds is one past the last kind and here means no filter.
            if (kind == interruptionKinds || static_cast<int>(c.kind) == kind) {
                picked.push_back(&c);
            }
        }
        return picked;
    };
    for (int k = 0; k <= interruptionKinds; ++k) {
        text += "| ";
        text +=
            k == interruptionKinds ? "the three kinds together" : kindName(static_cast<InterruptionKind>(k), format);
        text += " |";
        for (std::size_t s = 0; s < sets.size(); ++s) {
            if (s != reference) {
                // Positive where the set shifts the chances more, on average, than the reference
                // does.
                const AbsDpGap g = absDpGap(ofKind(sets[s], k), ofKind(sets[reference], k));
                char cell[64];
                std::snprintf(cell, sizeof cell, " %+.2f ± %.2f |", 100.0 * g.gap, 100.0 * g.stdError);
                text += cell;
            }
        }
        text += "\n";
    }
    return text;
}

// Each grouping splits the same cases of a kind afresh, so a case shows up in several rows of its
// table and the rows do not add up to the number of cases.
std::string driftBreakdownMarkdown(const std::vector<NamedCases>& sets, Format format, Players players)
{
    std::string text;
    for (int k = 0; k < interruptionKinds; ++k) {
        const auto kind = static_cast<InterruptionKind>(k);
        text += std::string("**") + kindName(kind, format) + "**\n\n";
        text += header(sets, "group");
        if (kind != InterruptionKind::firstInningsEnded) {  // there the stoppage fixes the overs lost
            text += groupedRows(
                sets, kind, [](const VirtualInterruption& c) { return std::to_string(c.oversLost) + " overs lost"; });
        }
        // Between the innings there are no overs bowled in the chase and no wickets down to group
        // by.
        if (kind != InterruptionKind::betweenInnings) {
            text += groupedRows(
                sets, kind, [](const VirtualInterruption& c) { return std::to_string(c.stopOvers) + " overs bowled"; });
            text += groupedRows(sets, kind, [](const VirtualInterruption& c) { return wicketGroup(c.wicketsLost); });
        }
        text += groupedRows(sets, kind, [format, players](const VirtualInterruption& c) {
            return totalGroup(c.team1Total, format, players);
        });
        if (kind == InterruptionKind::firstInningsEnded) {
            // Team-1's final total is what it went on to make after the
            // stoppage, luck included, which no target can know; its pace at
            // the stoppage, carried to a full innings, is what the target
            // does see.
            text += groupedRows(sets, kind, [format, players](const VirtualInterruption& c) {
                const int overs = formatInfo(format).overs;
                std::string group = "pace ";
                // Whole-number arithmetic: 95 runs after 20 of 50 overs is 4750 / 20 = 237. The
                // floor of 1 keeps a stop at zero overs from dividing by zero, and the word before
                // the group name keeps these rows apart from those of the final total.
                group += totalGroup(c.runsAtStop * overs / std::max(c.stopOvers, 1), format, players);
                return group;
            });
        }
        text += "\n";
    }
    return text;
}
