#pragma once
// casec: interruptions during team-1's innings, at the console. The stoppages
// and the runs are taken down and team-2's target is shown; team-1's
// adjusted score and final quota are handed back for the rest of the case,
// with the curves as the settling of the target left them.

#include <cstdint>

#include "curves/calibration_table.h"
#include "curves/scoring_curves.h"
#include "driver/case_values.h"
#include "driver/console.h"
#include "driver/match_format.h"

CaseValues casec(Console& console, const MatchFormat& format, const CalibrationTable& table, ScoringCurves& curves,
                 std::int32_t startingQuota);
