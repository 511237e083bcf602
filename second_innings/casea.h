#pragma once
// casea: an interruption between the innings, at the console. The overs
// team-2 is given are taken down into the case and its target is shown.

#include "case_core/case_so_far.h"
#include "driver/console.h"
#include "driver/match_format.h"

void casea(Console& console, const MatchFormat& format, CaseSoFar& game);
