/*
 * Takes the chase through its stoppages one at a time: each pass enters a stoppage, revises the
 * target and shows the newest one, then carries the rule over for another stoppage or ends the
 * chase. The case holds the figures while the questions object asks and shows, so the calls on the
 * case must keep this order.
 */
#include "second_innings/caseb.h"

#include "case_core/ask_until_taken.h"

namespace {

// The stoppage's entries: its point, the wickets lost then and what its
// rescheduling asks for.
void enterStoppage(CaseSoFar& game, CaseQuestions& questions, int stoppage)
{
    askUntilTaken(
        questions, Entry::team2StopPoint, stoppage, [&] { return questions.team2StopPoint(stoppage); },
        [&](const OversAndBalls& at) { return game.enterTeam2StopPoint(at); });
    askUntilTaken(
        questions, Entry::team2Wickets, stoppage, [&] { return questions.team2Wickets(stoppage); },
        [&](std::int32_t wickets) { return game.enterTeam2Wickets(wickets); });
    // Read once the stop point and wickets are in, and kept, so that the announcement and both
    // questions below rest on the same answer.
    const Team2Asks asks = game.team2Asks();
    questions.rescheduling(stoppage, asks == Team2Asks::cutToAndPenalty, asks != Team2Asks::nothing);
    if (asks == Team2Asks::cutToAndPenalty)
        askUntilTaken(
            questions, Entry::team2CutTo, stoppage, [&] { return questions.team2CutTo(stoppage); },
            [&](const OversAndBalls& cutTo) { return game.enterTeam2CutTo(cutTo); });
    // Also reached after a cut has been taken, so both entries are in before the caller revises
    // the target.
    if (asks != Team2Asks::nothing)
        askUntilTaken(
            questions, Entry::penaltyRuns, stoppage, [&] { return questions.penaltyRuns(stoppage); },
            [&](std::int32_t penaltyRuns) { return game.enterPenaltyRuns(penaltyRuns); });
}

// When no runs are left to revise the chase is decided on team-2's score.
void decideChase(CaseSoFar& game, CaseQuestions& questions, bool playEnded)
{
    questions.chaseOver(playEnded);
    // Without a needed score no result is declared; past this line the accepted score must have
    // left a result in the outcome, which is dereferenced below.
    if (!game.team2ScoreNeeded()) return;
    askUntilTaken(
        questions, Entry::team2Score, 0, [&] { return questions.team2Score(); },
        [&](std::int64_t score) { return game.enterTeam2Score(score); });
    questions.resultDeclared(*game.outcome().result);
}

}  // namespace

void caseb(CaseSoFar& game, CaseQuestions& questions)
{
    if (!game.beginTeam2Stoppages()) {
        questions.noOversToBat();
        return;
    }
    questions.team2StoppagesBegun();
    // The loop has no end condition: a pass goes round again only after a further interruption,
    // and otherwise returns.
    for (int stoppage = 0;; ++stoppage) {
        enterStoppage(game, questions, stoppage);
        game.reviseTeam2Target();
        questions.targetSet(game.outcome().targets.back());

        if (game.team2PlayEnded()) {
            // Ended where it stopped: tables to the end of the quota in force.
            questions.team2PlayEnded();
            questions.revisedParTables(game.layOutRevisedParTables(false), false);
            decideChase(game, questions, true);
            return;
        }
        if (questions.furtherTeam2Interruption()) {
            game.carryOverTeam2Rule();
            continue;
        }
        // On this path no rule is carried over and no tables are laid out; the chase goes straight
        // to its decision.
        if (game.team2StoppedAtLastBall()) {
            decideChase(game, questions, true);
            return;
        }
        game.carryOverTeam2Rule();
        questions.revisedParTables(game.layOutRevisedParTables(true), true);
        decideChase(game, questions, false);
        return;
    }
}
