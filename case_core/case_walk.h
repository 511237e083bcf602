#pragma once
// A case's questions in the order they are asked: one walk for the console
// dialogue, for a case handed over whole and for the check of a case so far
// (case_core/case_check.h). Its steps keep the short names they have always
// had: casec takes team-1's stoppages (first_innings/casec.h), casea
// team-2's overs cut before its innings and caseb the stoppages of the
// chase (second_innings/). Each step lives with its innings' arithmetic and
// is written against what it asks, so whoever walks a case follows the same
// order, the same end of each innings, the same cap on team-1's stoppages
// and the same questions at the last ball.

#include "case_core/case_questions.h"
#include "case_core/case_so_far.h"
#include "first_innings/casec.h"
#include "second_innings/casea.h"
#include "second_innings/caseb.h"

template <class Walk>
concept WholeCaseWalk = Team1Walk<Walk> && BetweenInningsWalk<Walk> && ChaseWalk<Walk> && requires(Walk& walk)
{
    walk.titleScreen();
    walk.askOversEach();
    static_cast<bool>(walk.team1Interrupted());
    // Team-1's runs in its whole quota, uninterrupted.
    walk.askTeam1Runs();
    static_cast<bool>(walk.team2OversCut());
    walk.setUninterruptedTarget();
    walk.layOutFirstParTables();
    static_cast<bool>(walk.team2Interrupted());
};

template <WholeCaseWalk Walk>
void walkSteps(Walk& walk)
{
    walk.titleScreen();
    walk.askOversEach();
    if (walk.team1Interrupted())
        casec(walk);
    else
        walk.askTeam1Runs();

    if (walk.team2OversCut())
        casea(walk);
    else
        walk.setUninterruptedTarget();

    walk.layOutFirstParTables();

    if (walk.team2Interrupted()) caseb(walk);
}

// The walk of a case entered answer by answer: each question asked until
// the case so far takes the answer, the refusals shown between, and what
// the case sets shown as it comes.
void walkCase(CaseSoFar& game, CaseQuestions& questions);
