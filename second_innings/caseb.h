#pragma once
// caseb: interruptions during team-2's innings, at the console. Each
// stoppage, its rescheduling and the penalty runs are taken down into the
// case and the revised target is shown; revised par tables follow from the
// last stoppage, and the result when no play follows it.

#include "case_core/case_so_far.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"

void caseb(Console& console, const MatchFormat& format, ParScoreFiles& files, CaseSoFar& game);
