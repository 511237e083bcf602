#pragma once
// casec: interruptions during team-1's innings, at the console. The stoppages
// and the runs are taken down into the case and team-2's target is shown.

#include "case_core/case_so_far.h"
#include "driver/console.h"
#include "driver/match_format.h"

void casec(Console& console, const MatchFormat& format, CaseSoFar& game);
