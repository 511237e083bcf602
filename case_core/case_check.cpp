#include "case_core/case_check.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "case_core/case_questions.h"
#include "case_core/entry_rules.h"
#include "curves/scoring_curves.h"

namespace {

// A figure of the walk, with the entry that set it: a later entry held to
// it names that entry when it breaks the rule.
struct Taken {
    std::int32_t figure = 0;
    std::string entry;
};

// A figure the programs' 32-bit fields can hold; a wider one is judged but
// never taken as the measure of later entries.
std::optional<std::int32_t> heldFigure(std::int64_t figure)
{
    if (figure < std::numeric_limits<std::int32_t>::min() || figure > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(figure);
}

std::optional<std::int32_t> figureOf(const std::optional<Taken>& taken)
{
    return taken ? std::optional<std::int32_t>(taken->figure) : std::nullopt;
}

// The entries of one innings' walk that a later entry may clash with.
struct InningsSoFar {
    std::optional<Taken> oversInForce;
    Taken stoppageBefore;
    Taken wicketsBefore;
    std::string stoppage;  // the point of the stoppage being checked
};

std::string clashOf(EntryRule rule, const InningsSoFar& innings)
{
    switch (rule) {
    case EntryRule::stoppageAfterOversInForce:
    case EntryRule::cutAboveOversInForce:
    case EntryRule::team2OversAboveInnings:
    case EntryRule::noOversToBat:
        return innings.oversInForce ? innings.oversInForce->entry : "";
    case EntryRule::stoppageBeforeStoppageBefore:
        return innings.stoppageBefore.entry;
    case EntryRule::wicketsFewerThanBefore:
        return innings.wicketsBefore.entry;
    case EntryRule::cutBelowStoppage:
        return innings.stoppage;
    default:
        return "";
    }
}

class CaseChecking {
public:
    CaseChecking(const karvo::PartialCase& match, const FormatFacts& format) : match_(match), format_(format) {}

    karvo::CaseCheck run()
    {
        if (match_.oversEach) {
            const std::int32_t overs = *match_.oversEach;
            if (!refused(entryName(Entry::oversEach), checkOversEach(overs, format_.maxOvers), overs))
                innings_.oversInForce = Taken{overs * ballsPerOver, entryName(Entry::oversEach)};
        }
        team1Stoppages();
        if (match_.team1Runs) refused(entryName(Entry::team1Runs), checkRuns(*match_.team1Runs), *match_.team1Runs);
        if (match_.team2Overs) {
            const std::int32_t overs = *match_.team2Overs;
            const auto balls = heldFigure(std::int64_t{overs} * ballsPerOver);
            if (!refused(entryName(Entry::team2Overs), checkTeam2Overs(overs, figureOf(innings_.oversInForce)),
                         overs) &&
                balls)
                innings_.oversInForce = Taken{*balls, entryName(Entry::team2Overs)};
        }
        team2Stoppages();
        if (match_.team2Score)
            refused(entryName(Entry::team2Score), checkRuns(std::int64_t{*match_.team2Score}),
                    static_cast<double>(*match_.team2Score));
        return std::move(check_);
    }

private:
    // True when the entry is refused, which is then noted.
    bool refused(std::string entry, const EntryCheck& refusal, double value)
    {
        if (!refusal) return false;
        note(std::move(entry), *refusal, value);
        return true;
    }

    void note(std::string entry, const EntryRefusal& refusal, double value)
    {
        check_.broken.push_back({std::move(entry), std::string(ruleName(refusal.rule)), refusal.reason,
                                 clashOf(refusal.rule, innings_), value, refusal.limit});
    }

    // A stoppage's point, taken as the stoppage before the next one when no
    // rule refuses it.
    std::optional<std::int32_t> stopPoint(Innings innings, Entry entry, int i, const std::optional<karvo::Overs>& at)
    {
        innings_.stoppage = entryName(entry, i);
        if (!at) return std::nullopt;
        const std::int64_t balls = at->totalBalls();
        const EntryCheck refusal =
            checkStoppagePoint(innings, balls, figureOf(innings_.oversInForce), innings_.stoppageBefore.figure);
        if (refused(innings_.stoppage, refusal, static_cast<double>(balls))) return std::nullopt;
        const auto stop = heldFigure(balls);
        if (stop && (*stop > innings_.stoppageBefore.figure || innings_.stoppageBefore.entry.empty()))
            innings_.stoppageBefore = Taken{*stop, innings_.stoppage};
        return stop;
    }

    // The wickets lost, the fewest the next stoppage may have once taken;
    // the stoppage where they first fell is the one a clash names.
    void wicketsLost(Innings innings, Entry entry, int i, const std::optional<std::int32_t>& wickets)
    {
        if (!wickets) return;
        const std::string name = entryName(entry, i);
        if (refused(name, checkWicketsLost(innings, *wickets, innings_.wicketsBefore.figure), *wickets)) return;
        if (*wickets > innings_.wicketsBefore.figure || innings_.wicketsBefore.entry.empty())
            innings_.wicketsBefore = Taken{*wickets, name};
    }

    // The overs the innings was cut to, when taken.
    std::optional<std::int32_t> cutTo(Innings innings, Entry entry, int i, const std::optional<karvo::Overs>& cut,
                                      std::optional<std::int32_t> stop)
    {
        if (!cut) return std::nullopt;
        const std::int64_t balls = cut->totalBalls();
        const EntryCheck refusal = checkCutTo(innings, balls, stop, figureOf(innings_.oversInForce));
        if (refused(entryName(entry, i), refusal, static_cast<double>(balls))) return std::nullopt;
        return heldFigure(balls);
    }

    void team1Stoppages()
    {
        std::optional<std::string> endedAt;  // the cut that ended the innings
        for (std::size_t s = 0; s < match_.team1Stoppages.size(); ++s) {
            const int i = static_cast<int>(s);
            const karvo::PartialTeam1Stoppage& row = match_.team1Stoppages[s];
            if (endedAt) {
                note(stoppageName(Innings::team1, i), stoppageAfterTheEnd(Innings::team1), 0.0);
                check_.broken.back().clashesWith = *endedAt;
                continue;
            }
            if (team1StoppagesFullAt(i)) {
                note(stoppageName(Innings::team1, i), team1StoppagesFull(), i + 1);
                continue;
            }
            const auto stop = stopPoint(Innings::team1, Entry::team1StopPoint, i, row.at);
            wicketsLost(Innings::team1, Entry::team1Wickets, i, row.wickets);
            const auto cut = cutTo(Innings::team1, Entry::team1CutTo, i, row.cutTo, stop);
            if (!cut) continue;
            // Cut to the balls bowled, the innings has no ball left to bowl.
            if (stop && cutEndsInnings(*cut, *stop)) endedAt = entryName(Entry::team1CutTo, i);
            innings_.oversInForce = Taken{*cut, entryName(Entry::team1CutTo, i)};
        }
        // The programs take no more stoppages than this, and say so.
        if (!endedAt && team1StoppagesFullAt(static_cast<std::int64_t>(match_.team1Stoppages.size())))
            check_.notices.push_back(plainComplaint(team1StoppagesFullMessage()));
    }

    void team2Stoppages()
    {
        const auto& stoppages = match_.team2Stoppages;
        check_.team2Asks.assign(stoppages.size(), {});
        if (stoppages.empty()) return;
        if (innings_.oversInForce && innings_.oversInForce->figure < 1) {
            note(stoppageName(Innings::team2, 0), noOversToBat(), 0.0);
            return;
        }
        // Team-2's stoppages are held to its own innings.
        innings_.stoppageBefore = {};
        innings_.wicketsBefore = {};
        std::optional<std::string> endedAt;  // the entry with which play ended
        std::optional<Taken> penaltyInForce;
        for (std::size_t s = 0; s < stoppages.size(); ++s) {
            const int i = static_cast<int>(s);
            const karvo::PartialTeam2Stoppage& row = stoppages[s];
            if (endedAt) {
                note(stoppageName(Innings::team2, i), stoppageAfterTheEnd(Innings::team2), 0.0);
                check_.broken.back().clashesWith = *endedAt;
                continue;
            }
            const auto stop = stopPoint(Innings::team2, Entry::team2StopPoint, i, row.at);
            wicketsLost(Innings::team2, Entry::team2Wickets, i, row.wickets);
            const Team2Asks asks = stop && innings_.oversInForce
                                       ? team2AsksAt(*stop, innings_.oversInForce->figure, i > 0)
                                       : Team2Asks::cutToAndPenalty;
            check_.team2Asks[s] = {asks == Team2Asks::cutToAndPenalty, asks != Team2Asks::nothing};
            const std::string penaltyName = entryName(Entry::penaltyRuns, i);
            const auto penalty = [&] {
                if (!row.penaltyRuns) return;
                if (refused(penaltyName, checkRuns(std::int64_t{*row.penaltyRuns}), *row.penaltyRuns))
                    penaltyInForce.reset();
                else
                    penaltyInForce = Taken{*row.penaltyRuns, penaltyName};
            };
            if (asks == Team2Asks::cutToAndPenalty) {
                const auto cut = cutTo(Innings::team2, Entry::team2CutTo, i, row.cutTo, stop);
                penalty();
                if (!cut || !stop) {
                    // Not known yet whether play goes on: the penalty total
                    // stands only once entered.
                    continue;
                }
                if (cutEndsInnings(*cut, *stop))
                    endedAt = entryName(Entry::team2CutTo, i);
                else
                    innings_.oversInForce = Taken{*cut, entryName(Entry::team2CutTo, i)};
                continue;
            }
            // At the last ball of the overs in force: nothing is
            // rescheduled, so a cut says the same only as the overs bowled.
            if (row.cutTo)
                refused(entryName(Entry::team2CutTo, i), checkCutAtTheLastBall(row.cutTo->totalBalls(), *stop),
                        static_cast<double>(row.cutTo->totalBalls()));
            if (asks == Team2Asks::penaltyOnly) {
                penalty();
                endedAt = innings_.stoppage;
            } else if (row.penaltyRuns && penaltyInForce &&
                       refused(
                           penaltyName,
                           checkPenaltyAtTheLastBall(*row.penaltyRuns, penaltyInForce->figure, penaltyInForce->entry),
                           *row.penaltyRuns)) {
                check_.broken.back().clashesWith = penaltyInForce->entry;
            }
        }
    }

    const karvo::PartialCase& match_;
    const FormatFacts& format_;
    karvo::CaseCheck check_;
    InningsSoFar innings_;
};

}  // namespace

karvo::CaseCheck checkCaseSoFar(const karvo::PartialCase& match, const FormatFacts& format)
{
    return CaseChecking(match, format).run();
}
