#pragma once
// casea: an interruption between the innings. The overs team-2 is given are
// asked for, and its target in them is set and shown.

#include "case_core/case_questions.h"
#include "case_core/case_so_far.h"

void casea(CaseSoFar& game, CaseQuestions& questions);
