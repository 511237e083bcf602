/*
 * Carries answers from the questions to the case, which decides whether to take each one, through
 * the stoppages and then the runs. The stoppage number, counted from 0, ties each question to its
 * entry.
 */
#include "first_innings/casec.h"

#include "case_core/ask_until_taken.h"

void casec(CaseSoFar& game, CaseQuestions& questions)
{
    game.beginTeam1Stoppages();
    questions.team1StoppagesBegun();
    for (int stoppage = 0;; ++stoppage) {
        askUntilTaken(
            questions, Entry::team1StopPoint, stoppage, [&] { return questions.team1StopPoint(stoppage); },
            [&](const OversAndBalls& at) { return game.enterTeam1StopPoint(at); });
        askUntilTaken(
            questions, Entry::team1Wickets, stoppage, [&] { return questions.team1Wickets(stoppage); },
            [&](std::int32_t wickets) { return game.enterTeam1Wickets(wickets); });
        askUntilTaken(
            questions, Entry::team1CutTo, stoppage, [&] { return questions.team1CutTo(stoppage); },
            [&](const OversAndBalls& cutTo) { return game.enterTeam1CutTo(cutTo); });
        // An innings cut to the balls bowled has no ball left to bowl.
        if (game.team1InningsEnded() || game.team1StoppagesFull()) {
            // True only when the cap alone ends the stoppages; if the innings has ended as well,
            // the innings counts as the reason.
            questions.team1StoppagesClosed(game.team1StoppagesFull() && !game.team1InningsEnded());
            break;
        }
        if (!questions.furtherTeam1Interruption()) break;
    }
    askUntilTaken(
        questions, Entry::team1Runs, 0, [&] { return questions.team1Runs(true, 0); },
        [&](float runs) { return game.enterTeam1Runs(runs); });
    // back() needs a target to exist, so this has to follow the runs being taken.
    questions.targetSet(game.outcome().targets.back());
    questions.team1TargetSeen();
}
