#include "entered_cases.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// An entry the tool makes is always one the programs take.
void enter(const EntryCheck& refused)
{
    if (refused) {
        throw std::logic_error("the calibration tool entered a case the programs refuse: " + refused->reason);
    }
}

// Balls as an official types them: whole overs and the balls beyond.
OversAndBalls oversAndBalls(std::int32_t balls)
{
    return {balls / ballsPerOver, balls % ballsPerOver};
}

}  // namespace

EnteredCases::EnteredCases(Format format, CalibrationTable table)
    : format_(matchFormat(format)), table_(std::move(table))
{
}

CaseSoFar EnteredCases::newCase()
{
    CaseSoFar game(
        format_, [this]() -> const CalibrationTable& { return table_; }, curves_, grid_);
    enter(game.enterOversEach(format_.maxOvers));
    return game;
}

karvo::Target EnteredCases::endedInningsTarget(std::int32_t stopBalls, std::int32_t wicketsLost, float runs)
{
    CaseSoFar game = newCase();
    game.beginTeam1Stoppages();
    enter(game.enterTeam1StopPoint(oversAndBalls(stopBalls)));
    enter(game.enterTeam1Wickets(wicketsLost));
    enter(game.enterTeam1CutTo(oversAndBalls(stopBalls)));
    enter(game.enterTeam1Runs(runs));
    return game.outcome().targets.back();
}

CaseSoFar EnteredCases::fullInnings(float total)
{
    CaseSoFar game = newCase();
    enter(game.enterTeam1Runs(total));
    return game;
}

karvo::Target betweenInningsTarget(CaseSoFar game, std::int32_t oversGiven)
{
    enter(game.enterTeam2Overs(oversGiven));
    game.setBetweenInningsTarget();
    return game.outcome().targets.back();
}

karvo::ParTable firstParTable(CaseSoFar game)
{
    game.setUninterruptedTarget();
    if (!game.layOutFirstParTables()) {
        throw std::logic_error("the calibration tool asked for the par tables of an innings without a ball");
    }
    return game.outcome().parTables.back();
}

// The first par tables, which come between the target and team-2's innings,
// change nothing a revised target is worked from: they are left out.
CaseSoFar stoppedChase(CaseSoFar game, std::int32_t stopBalls, std::int32_t wicketsLost)
{
    game.setUninterruptedTarget();
    if (!game.beginTeam2Stoppages()) {
        throw std::logic_error("the calibration tool stopped a chase without a ball to bowl");
    }
    enter(game.enterTeam2StopPoint(oversAndBalls(stopBalls)));
    enter(game.enterTeam2Wickets(wicketsLost));
    return game;
}

karvo::Target cutChaseTarget(CaseSoFar stopped, std::int32_t cutBalls)
{
    // Stopped before the last ball, the innings is rescheduled: the overs it
    // is cut to, then the penalty runs.
    if (stopped.team2Asks() != Team2Asks::cutToAndPenalty) {
        throw std::logic_error("the calibration tool cut a chase stopped at its last ball");
    }
    enter(stopped.enterTeam2CutTo(oversAndBalls(cutBalls)));
    enter(stopped.enterPenaltyRuns(0));
    stopped.reviseTeam2Target();
    return stopped.outcome().targets.back();
}
