#pragma once
// An interruption between the innings, at the console: the overs team-2 is
// given are asked for and its target is shown; team-2's quota and the runs
// figure its par is scaled from are handed back for the rest of the case.

#include <cstdint>

#include "curves/scoring_curves.h"
#include "driver/console.h"
#include "driver/match_format.h"

void casea(Console& console, const MatchFormat& format, const ProgressCurve& progress, std::int32_t& quotaBalls,
           float& parTotal, float quotaProgress);
