#pragma once
// Interruptions during team-2's innings, at the console: each stoppage, its
// rescheduling and the penalty runs are asked for and the revised target is
// shown; revised par tables follow from the last stoppage, and the result
// when no play follows it. Team-2's quota and runs figure in force at the end
// are handed back.

#include <cstdint>

#include "curves/scoring_curves.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"
#include "driver/par_tables.h"

void caseb(Console& console, const MatchFormat& format, ParScoreFiles& files, ParScoreGrid& grid,
           const ScoringCurves& curves, std::int32_t& quotaBalls, float& parTotal);
