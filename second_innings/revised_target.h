#pragma once
// A stoppage in team-2's innings. The par at the stoppage is read under the
// par rule in force; the runs still outstanding then shrink with the run
// potential of the balls lost, and penalty runs awarded to team-1 are added
// to the target. A later stoppage is valued under the rule carried over from
// this one.

#include <cstdint>

#include "curves/scoring_curves.h"
#include "second_innings/anchored_par.h"

// Where the chase stood at the stoppage under the rule in force.
struct ChaseAtStoppage {
    float parAtStop = 0.0f;
    float runsOutstanding = 0.0f;  // the runs figure less the par at the stoppage
};

// Throws StopProgram when the figures leave single precision.
ChaseAtStoppage chaseAtStoppage(const WicketParTable& wickets, const ParRule& rule, std::int32_t stopBalls,
                                std::int32_t wicketsLost);

struct RevisedChaseTarget {
    float revisedRemainder = 0.0f;  // runs for the balls to come; 0 when no play follows
    float revisedParTotal = 0.0f;
    std::int32_t revisedTarget = 0;
};

// The revised target when `ballsToCome` balls follow a stoppage at
// `stopBalls` (none are asked for at the last ball of the quota, where the
// innings ends), with team-1's penalty runs so far. Throws StopProgram when
// the figures leave single precision.
RevisedChaseTarget reviseChaseTarget(const ProgressCurve& progress, const ParRule& rule, const ChaseAtStoppage& at,
                                     std::int32_t stopBalls, std::int32_t ballsToCome, std::int32_t penaltyRuns);

// The par rule for what follows the stoppage: par runs from the par at the
// stoppage to the revised runs figure at the end of the rescheduled quota.
ParRule carryOverRule(const WicketParTable& wickets, const ChaseAtStoppage& at, const RevisedChaseTarget& revised,
                      std::int32_t stopBalls, std::int32_t wicketsLost, std::int32_t rescheduledBalls);
