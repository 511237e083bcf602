#include "case_core/case_check.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "case_core/case_questions.h"
#include "case_core/case_walk.h"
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

// The walk of a case so far: each entry present is judged by its rule where
// the walk asks for it, a refused one noted and passed over as the official
// would leave it blank, and a missing one passed over alone. Where the walk
// turns on what the case holds (a further stoppage, the end of an innings),
// the entries decide it as far as they are known.
class CheckWalk {
public:
    CheckWalk(const karvo::PartialCase& match, const FormatFacts& format) : match_(match), format_(format)
    {
        check_.team2Asks.assign(match_.team2Stoppages.size(), {});
    }

    karvo::CaseCheck takeCheck() { return std::move(check_); }

    void titleScreen() {}
    void askOversEach()
    {
        if (!match_.oversEach) return;
        const std::int32_t overs = *match_.oversEach;
        if (!refused(entryName(Entry::oversEach), checkOversEach(overs, format_.maxOvers), overs))
            innings_.oversInForce = Taken{overs * ballsPerOver, entryName(Entry::oversEach)};
    }
    bool team1Interrupted() const { return !match_.team1Stoppages.empty(); }
    void askTeam1Runs()
    {
        if (match_.team1Runs) refused(entryName(Entry::team1Runs), checkRuns(*match_.team1Runs), *match_.team1Runs);
    }
    bool team2OversCut() const { return match_.team2Overs.has_value(); }
    void setUninterruptedTarget() {}
    void layOutFirstParTables() {}
    bool team2Interrupted() const { return !match_.team2Stoppages.empty(); }

    // casec
    void openTeam1Stoppages() {}
    void askTeam1StopPoint(int i)
    {
        walked_ = i + 1;
        stop_ = stopPoint(Innings::team1, Entry::team1StopPoint, i, team1(i).at);
    }
    void askTeam1Wickets(int i) { wicketsLost(Innings::team1, Entry::team1Wickets, i, team1(i).wickets); }
    void askTeam1CutTo(int i)
    {
        const auto cut = cutTo(Innings::team1, Entry::team1CutTo, i, team1(i).cutTo, stop_);
        if (!cut) return;
        if (stop_ && cutEndsInnings(*cut, *stop_)) endedAt_ = entryName(Entry::team1CutTo, i);
        innings_.oversInForce = Taken{*cut, entryName(Entry::team1CutTo, i)};
    }
    bool team1InningsOver() const { return endedAt_.has_value(); }
    bool team1StoppagesAtCap() const { return team1StoppagesFullAt(walked_); }
    // Every stoppage entered past the last the walk takes is refused; with
    // none, the programs' notice that no more can be entered.
    void closeTeam1Stoppages(bool full)
    {
        const auto& stoppages = match_.team1Stoppages;
        if (full && walked_ == static_cast<int>(stoppages.size()))
            check_.notices.push_back(plainComplaint(team1StoppagesFullMessage()));
        for (int i = walked_; i < static_cast<int>(stoppages.size()); ++i) {
            if (full) {
                note(stoppageName(Innings::team1, i), ::team1StoppagesFull(), i + 1);
            } else {
                note(stoppageName(Innings::team1, i), stoppageAfterTheEnd(Innings::team1), 0.0);
                check_.broken.back().clashesWith = *endedAt_;
            }
        }
    }
    bool anotherTeam1Stoppage() const { return walked_ < static_cast<int>(match_.team1Stoppages.size()); }
    void askTeam1RunsAfterStoppages() { askTeam1Runs(); }
    void setTeam1Target() {}

    // casea
    void askTeam2Overs()
    {
        const std::int32_t overs = *match_.team2Overs;
        const auto balls = heldFigure(std::int64_t{overs} * ballsPerOver);
        if (!refused(entryName(Entry::team2Overs), checkTeam2Overs(overs, figureOf(innings_.oversInForce)), overs) &&
            balls)
            innings_.oversInForce = Taken{*balls, entryName(Entry::team2Overs)};
    }
    void setTargetInOversGiven() {}

    // caseb
    bool openChaseStoppages()
    {
        if (innings_.oversInForce && innings_.oversInForce->figure < 1) {
            note(stoppageName(Innings::team2, 0), noOversToBat(), 0.0);
            return false;
        }
        // Team-2's stoppages are held to its own innings.
        innings_.stoppageBefore = {};
        innings_.wicketsBefore = {};
        endedAt_.reset();
        walked_ = 0;
        return true;
    }
    void askTeam2StopPoint(int i)
    {
        walked_ = i + 1;
        stop_ = stopPoint(Innings::team2, Entry::team2StopPoint, i, team2(i).at);
        cut_.reset();
    }
    void askTeam2Wickets(int i) { wicketsLost(Innings::team2, Entry::team2Wickets, i, team2(i).wickets); }
    // Where the stoppage's point or the overs in force are not known, both
    // are asked for.
    karvo::Team2StoppageAsks rescheduling(int i)
    {
        const karvo::PartialTeam2Stoppage& row = team2(i);
        asks_ = stop_ && innings_.oversInForce ? team2AsksAt(*stop_, innings_.oversInForce->figure, i > 0)
                                               : Team2Asks::cutToAndPenalty;
        const karvo::Team2StoppageAsks asked = questionsAsked(asks_);
        check_.team2Asks[static_cast<std::size_t>(i)] = asked;
        // At the last ball nothing is rescheduled (stop_ is known there).
        if (!asked.cutTo && row.cutTo)
            refused(entryName(Entry::team2CutTo, i), checkCutAtTheLastBall(row.cutTo->totalBalls(), *stop_),
                    static_cast<double>(row.cutTo->totalBalls()));
        if (!asked.penaltyRuns && row.penaltyRuns && penaltyInForce_ &&
            refused(entryName(Entry::penaltyRuns, i),
                    checkPenaltyAtTheLastBall(*row.penaltyRuns, penaltyInForce_->figure, penaltyInForce_->entry),
                    *row.penaltyRuns))
            check_.broken.back().clashesWith = penaltyInForce_->entry;
        return asked;
    }
    void askTeam2CutTo(int i) { cut_ = cutTo(Innings::team2, Entry::team2CutTo, i, team2(i).cutTo, stop_); }
    void askPenaltyRuns(int i)
    {
        const std::optional<std::int32_t>& penalty = team2(i).penaltyRuns;
        if (!penalty) return;
        const std::string name = entryName(Entry::penaltyRuns, i);
        if (refused(name, checkRuns(std::int64_t{*penalty}), *penalty))
            penaltyInForce_.reset();
        else
            penaltyInForce_ = Taken{*penalty, name};
    }
    // The stoppage's rescheduling takes effect: the overs in force, or the
    // end of play. A cut or a point not known leaves both as they were.
    void setChaseTarget()
    {
        const int i = walked_ - 1;
        if (asks_ == Team2Asks::penaltyOnly) {
            // At the last ball, at the first stoppage: the innings ends there.
            endedAt_ = entryName(Entry::team2StopPoint, i);
        } else if (asks_ == Team2Asks::cutToAndPenalty && cut_ && stop_) {
            if (cutEndsInnings(*cut_, *stop_))
                endedAt_ = entryName(Entry::team2CutTo, i);
            else
                innings_.oversInForce = Taken{*cut_, entryName(Entry::team2CutTo, i)};
        }
    }
    bool chasePlayOver() const { return endedAt_.has_value(); }
    void announceChasePlayOver()
    {
        for (int i = walked_; i < static_cast<int>(match_.team2Stoppages.size()); ++i) {
            note(stoppageName(Innings::team2, i), stoppageAfterTheEnd(Innings::team2), 0.0);
            check_.broken.back().clashesWith = *endedAt_;
        }
    }
    bool anotherChaseStoppage() const { return walked_ < static_cast<int>(match_.team2Stoppages.size()); }
    bool chaseStoppedAtLastBall() const { return asks_ != Team2Asks::cutToAndPenalty; }
    void carryOverChaseRule() {}
    void showRevisedParTables(bool) {}
    void closeChase(bool) {}
    // Team-2's score is held to its rule wherever the chase's stoppages end:
    // whether it is needed there takes the arithmetic, which the check leaves
    // to computeCase.
    bool chaseScoreNeeded() const { return true; }
    void askTeam2Score()
    {
        if (match_.team2Score)
            refused(entryName(Entry::team2Score), checkRuns(std::int64_t{*match_.team2Score}),
                    static_cast<double>(*match_.team2Score));
    }
    void declareResult() {}

private:
    const karvo::PartialTeam1Stoppage& team1(int i) const { return match_.team1Stoppages[static_cast<std::size_t>(i)]; }
    const karvo::PartialTeam2Stoppage& team2(int i) const { return match_.team2Stoppages[static_cast<std::size_t>(i)]; }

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

    const karvo::PartialCase& match_;
    const FormatFacts& format_;
    karvo::CaseCheck check_;
    InningsSoFar innings_;
    int walked_ = 0;                    // the innings' stoppages walked so far
    std::optional<std::int32_t> stop_;  // the point of the stoppage walked, when taken
    std::optional<std::int32_t> cut_;   // and its cut
    Team2Asks asks_ = Team2Asks::cutToAndPenalty;
    std::optional<std::string> endedAt_;   // the entry with which the innings ended
    std::optional<Taken> penaltyInForce_;  // team-2's penalty total, and the entry that gave it
};

}  // namespace

karvo::CaseCheck checkCaseSoFar(const karvo::PartialCase& match, const FormatFacts& format)
{
    CheckWalk walk(match, format);
    walkSteps(walk);
    return walk.takeCheck();
}
