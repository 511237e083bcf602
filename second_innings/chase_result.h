#pragma once
// When no play follows the last stoppage of the chase, the match is decided
// on the par score at that stoppage.

#include "case_core/case_so_far.h"
#include "driver/console.h"

// Asks for team-2's actual score and declares the result when the case says
// the chase is decided on it; otherwise play goes on.
void declareChaseResult(Console& console, CaseSoFar& game);
