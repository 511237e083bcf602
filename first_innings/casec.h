#pragma once
// Interruptions during team-1's innings, at the console: the stoppages and
// the runs are taken down and team-2's target is shown; team-1's adjusted
// score and final quota are handed back for the rest of the case, with the
// curves as the settling of the target left them.

#include <cstdint>

#include "curves/calibration_table.h"
#include "curves/scoring_curves.h"
#include "driver/console.h"
#include "driver/match_format.h"

void casec(Console& console, const MatchFormat& format, const CalibrationTable& table, ScoringCurves& curves,
           float& parTotal, std::int32_t& quotaBalls);
