#pragma once
// caseb: interruptions during team-2's innings. Each stoppage, its
// rescheduling and the penalty runs are asked for and the revised target is
// set and shown; revised par tables follow from the last stoppage, and the
// result when no play follows it.

#include "case_core/case_questions.h"
#include "case_core/case_so_far.h"

void caseb(CaseSoFar& game, CaseQuestions& questions);
