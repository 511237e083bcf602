#pragma once
// casec: interruptions during team-1's innings. Each stoppage is asked for,
// its point, the wickets lost then and the overs the innings was cut to,
// until the innings ends or no further one comes; then team-1's runs, and
// team-2's target is set and shown.

#include "case_core/case_questions.h"
#include "case_core/case_so_far.h"

void casec(CaseSoFar& game, CaseQuestions& questions);
