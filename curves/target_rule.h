#pragma once
// The one rule between a par score and a target: team-2 must pass the par,
// so its target is the par plus one run, truncated toward zero. The run is
// added in double precision to the single-precision par, and any penalty
// runs awarded to team-2 after it, so every target of a case is worked the
// same way. A decided chase's par is its target less that one run.

#include <cstdint>

#include "ground/truncate.h"

inline std::int32_t targetOfPar(float parScore, std::int32_t penaltyRuns = 0)
{
    return truncateTowardZero((static_cast<double>(parScore) + 1.0) + penaltyRuns);
}

inline std::int64_t parOfTarget(std::int32_t target)
{
    return std::int64_t{target} - 1;
}
