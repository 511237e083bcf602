#pragma once
// A case's questions in the order they are asked, each answer handed to the
// case so far until it takes one, and what the case sets shown as it comes:
// one walk for the console dialogue and for a case handed over whole. Its
// steps keep the short names they have always had: casec takes team-1's
// stoppages (first_innings/casec.h), casea team-2's overs cut before its
// innings and caseb the stoppages of the chase (second_innings/). Each step
// lives with its innings' arithmetic and is written against what it asks;
// the walk binds every question to its entry of the case so far.

#include "case_core/case_questions.h"
#include "case_core/case_so_far.h"

void walkCase(CaseSoFar& game, CaseQuestions& questions);
