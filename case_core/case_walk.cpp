#include "case_core/case_walk.h"

#include "case_core/ask_until_taken.h"
#include "first_innings/casec.h"
#include "second_innings/casea.h"
#include "second_innings/caseb.h"

void walkCase(CaseSoFar& game, CaseQuestions& questions)
{
    questions.titleScreen();
    const std::int32_t quotaOvers = askUntilTaken(
        questions, Entry::oversEach, 0, [&] { return questions.oversEach(); },
        [&](std::int32_t overs) { return game.enterOversEach(overs); });

    if (questions.team1Interrupted())
        casec(game, questions);
    else
        askUntilTaken(
            questions, Entry::team1Runs, 0, [&] { return questions.team1Runs(false, quotaOvers); },
            [&](float runs) { return game.enterTeam1Runs(runs); });

    if (questions.team2OversCut()) {
        casea(game, questions);
    } else {
        game.setUninterruptedTarget();
        questions.targetSet(game.outcome().targets.back());
    }

    questions.firstParTables(game.layOutFirstParTables());

    if (questions.team2Interrupted()) caseb(game, questions);
}
