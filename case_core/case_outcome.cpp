#include "case_core/case_outcome.h"

#include <string>
#include <utility>

#include "case_core/case_so_far.h"
#include "ground/stop.h"

namespace {

OversAndBalls oversAndBalls(const karvo::Overs& overs)
{
    return {overs.overs, overs.balls};
}

std::string stoppageEntry(int team, std::size_t index)
{
    return "team" + std::to_string(team) + "Stoppages[" + std::to_string(index) + "]";
}

// A case refused at an entry, thrown to end the walk at the first.
struct Refused {
    std::string entry;
    EntryRefusal refusal;
};

[[noreturn]] void refuse(const std::string& entry, EntryRefusal refusal)
{
    throw Refused{entry, std::move(refusal)};
}

// The case's entries in the order the console asks for them.
class CaseWalk {
public:
    CaseWalk(const karvo::Case& match, CaseSoFar& game, TypedAnswers* typed) : match_(match), game_(game), typed_(typed)
    {
    }

    void walk()
    {
        enter();  // the title screen waits for Enter
        take("oversEach", std::to_string(match_.oversEach), game_.enterOversEach(match_.oversEach));
        team1Innings();
        answer(match_.team2Overs.has_value());
        if (match_.team2Overs) {
            take("team2Overs", std::to_string(*match_.team2Overs), game_.enterTeam2Overs(*match_.team2Overs));
            game_.setBetweenInningsTarget();
        } else {
            game_.setUninterruptedTarget();
        }
        game_.layOutFirstParTables();
        answer(!match_.team2Stoppages.empty());
        if (match_.team2Stoppages.empty()) return;
        const bool playEnded = team2Innings();
        if (!game_.team2ScoreNeeded()) return;
        if (!match_.team2Score) refuse("team2Score", scoreNeeded(playEnded));
        take("team2Score", std::to_string(*match_.team2Score), game_.enterTeam2Score(*match_.team2Score));
    }

private:
    void type(std::string text, std::string entry = "")
    {
        if (typed_) typed_->push_back({std::move(text), std::move(entry)});
    }
    void enter() { type(""); }
    void answer(bool yes) { type(yes ? "y" : "n"); }

    // The entry's line is typed before it is checked, so that a refused
    // case's lines end with it.
    void take(const std::string& entry, std::string text, EntryCheck refused)
    {
        type(std::move(text), entry);
        if (refused) refuse(entry, std::move(*refused));
    }

    void team1Innings()
    {
        const auto& stoppages = match_.team1Stoppages;
        answer(!stoppages.empty());
        if (!stoppages.empty()) {
            game_.beginTeam1Stoppages();
            for (std::size_t i = 0; i < stoppages.size(); ++i) {
                const std::string entry = stoppageEntry(1, i);
                if (game_.team1InningsEnded()) refuse(entry, stoppageAfterTheEnd(Innings::team1));
                if (game_.team1StoppagesFull()) refuse(entry, team1StoppagesFull());
                if (i > 0) answer(true);  // a further interruption
                const karvo::Team1Stoppage& stop = stoppages[i];
                const OversAndBalls at = oversAndBalls(stop.at);
                const OversAndBalls cutTo = oversAndBalls(stop.cutTo);
                take(entry + ".at", typedOvers(at), game_.enterTeam1StopPoint(at));
                take(entry + ".wickets", std::to_string(stop.wickets), game_.enterTeam1Wickets(stop.wickets));
                take(entry + ".cutTo", typedOvers(cutTo), game_.enterTeam1CutTo(cutTo));
            }
            // Neither an ended innings nor a full list asks for a further one.
            if (!game_.team1InningsEnded() && !game_.team1StoppagesFull()) answer(false);
        }
        take("team1Runs", typedRuns(match_.team1Runs), game_.enterTeam1Runs(match_.team1Runs));
        if (!stoppages.empty()) enter();  // the target waits for Enter
    }

    // Team-2's innings, stoppage by stoppage; whether play ended at the last.
    bool team2Innings()
    {
        if (!game_.beginTeam2Stoppages()) refuse(stoppageEntry(2, 0), noOversToBat());
        const auto& stoppages = match_.team2Stoppages;
        for (std::size_t i = 0; i < stoppages.size(); ++i) {
            if (i > 0) answer(true);  // a further interruption
            stoppage(i);
            game_.reviseTeam2Target();
            const bool further = i + 1 < stoppages.size();
            if (game_.team2PlayEnded()) {
                // Ended where it stopped: tables to the end of the quota in
                // force, and no question of a further interruption.
                if (further) refuse(stoppageEntry(2, i + 1), stoppageAfterTheEnd(Innings::team2));
                game_.layOutRevisedParTables(false);
                return true;
            }
            if (further) {
                game_.carryOverTeam2Rule();
                continue;
            }
            answer(false);
            if (game_.team2StoppedAtLastBall()) return true;
            game_.carryOverTeam2Rule();
            game_.layOutRevisedParTables(true);
            return false;
        }
        return false;
    }

    void stoppage(std::size_t i)
    {
        const std::string entry = stoppageEntry(2, i);
        const karvo::Team2Stoppage& stop = match_.team2Stoppages[i];
        const OversAndBalls at = oversAndBalls(stop.at);
        take(entry + ".at", typedOvers(at), game_.enterTeam2StopPoint(at));
        take(entry + ".wickets", std::to_string(stop.wickets), game_.enterTeam2Wickets(stop.wickets));
        const Team2Asks asks = game_.team2Asks();
        if (asks == Team2Asks::cutToAndPenalty) {
            if (!stop.cutTo) refuse(entry + ".cutTo", neededAtThisStoppage());
            const OversAndBalls cutTo = oversAndBalls(*stop.cutTo);
            take(entry + ".cutTo", typedOvers(cutTo), game_.enterTeam2CutTo(cutTo));
        } else if (stop.cutTo && stop.cutTo->totalBalls() != at.total()) {
            // At the last ball of the quota nothing is rescheduled: a cut to
            // the overs bowled says the same, any other would be dropped.
            refuse(entry + ".cutTo", cutToAtTheLastBall(static_cast<std::int32_t>(at.total())));
        }
        if (asks != Team2Asks::nothing) {
            if (!stop.penaltyRuns) refuse(entry + ".penaltyRuns", neededAtThisStoppage());
            take(entry + ".penaltyRuns", std::to_string(*stop.penaltyRuns), game_.enterPenaltyRuns(*stop.penaltyRuns));
            penaltyInForce_ = *stop.penaltyRuns;
            penaltyEntry_ = entry + ".penaltyRuns";
        } else if (stop.penaltyRuns && *stop.penaltyRuns != penaltyInForce_) {
            // No penalty runs are asked for: the total entered before stands.
            refuse(entry + ".penaltyRuns", penaltyAtTheLastBall(penaltyInForce_, penaltyEntry_));
        }
    }

    const karvo::Case& match_;
    CaseSoFar& game_;
    TypedAnswers* typed_;
    // The penalty total in force and the entry that gave it.
    std::int32_t penaltyInForce_ = 0;
    std::string penaltyEntry_;
};

}  // namespace

karvo::Answer computeOutcome(const karvo::Case& match, const FormatFacts& format, const CalibrationTable& table,
                             TypedAnswers* typed)
{
    ScoringCurves curves;
    ParScoreGrid grid;
    CaseSoFar game(
        format, [&table]() -> const CalibrationTable& { return table; }, curves, grid);
    try {
        CaseWalk(match, game, typed).walk();
    } catch (const Refused& refused) {
        return karvo::Refusal{refused.entry, refused.refusal.reason, plainComplaint(refused.refusal.complaint)};
    } catch (const StopProgram& stop) {
        // The programs stop on figures they cannot work with (a score so
        // large the arithmetic overflows, an innings worth nothing).
        return karvo::Refusal{"case", std::string("the programs stop on this case: ") + stop.what(),
                              plainComplaint(stop.what())};
    }
    return game.takeOutcome();
}
