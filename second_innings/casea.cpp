/*
 * Team-2's overs are asked for until the case takes them; only then is the target set and its
 * newest value shown.
 */
#include "second_innings/casea.h"

#include "case_core/ask_until_taken.h"

void casea(CaseSoFar& game, CaseQuestions& questions)
{
    askUntilTaken(
        questions, Entry::team2Overs, 0, [&] { return questions.team2Overs(); },
        [&](std::int32_t overs) { return game.enterTeam2Overs(overs); });
    game.setBetweenInningsTarget();
    questions.targetSet(game.outcome().targets.back());
}
