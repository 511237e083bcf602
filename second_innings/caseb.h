#pragma once
// caseb: interruptions during team-2's innings, at the console. Each
// stoppage, its rescheduling and the penalty runs are asked for and the
// revised target is shown; revised par tables follow from the last stoppage,
// and the result when no play follows it. Nothing is handed back: the case
// ends with it.

#include <cstdint>

#include "curves/par_score_grid.h"
#include "curves/scoring_curves.h"
#include "driver/case_values.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"

void caseb(Console& console, const MatchFormat& format, ParScoreFiles& files, ParScoreGrid& grid,
           const ScoringCurves& curves, const CaseValues& chase);
