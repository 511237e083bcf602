#pragma once
// casea: an interruption between the innings, at the console. The overs
// team-2 is given are asked for and its target is shown; team-2's quota and
// the runs figure its par is scaled from are handed back for the rest of the
// case.

#include <cstdint>

#include "curves/scoring_curves.h"
#include "driver/case_values.h"
#include "driver/console.h"
#include "driver/match_format.h"

CaseValues casea(Console& console, const MatchFormat& format, const ProgressCurve& progress, const CaseValues& team1,
                 float quotaProgress);
