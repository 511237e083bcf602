#pragma once
// The par rule in force during team-2's innings. It starts as the plain par
// (the quota's runs figure times the wicket curve) and, after each stoppage,
// runs from the par at that stoppage to the revised runs figure at the end of
// the rescheduled quota, so that stoppages compound.

#include <cstdint>

#include "curves/scoring_curves.h"

struct ParRule {
    std::int32_t quotaBalls = 0;
    float parTotal = 0.0f;
    float anchorRuns = 0.0f;     // par at the previous stoppage
    float anchorPercent = 0.0f;  // its wicket-curve percent on the rescheduled quota
};

// Par after `balls` balls with `wicketsLost` wickets down, before rounding to
// single precision (the revised tables add penalty runs to it unrounded).
double anchoredPar(const ParRule& rule, const WicketParTable& wickets, std::int32_t balls, std::int32_t wicketsLost);
