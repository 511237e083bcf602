#pragma once
// Team-2's target after team-1's innings was cut short. Team-1's interrupted
// innings is valued as a share of an uninterrupted innings of the starting
// quota; an uninterrupted innings of the final quota is valued the same way;
// team-1's runs are scaled by the ratio (damped when team-2's share is the
// smaller). The curves depend on the scoring level, so they are derived again
// for team-1's runs projected to the full starting quota until the
// projection settles.

#include <array>
#include <cstdint>

#include "curves/calibration_table.h"
#include "curves/scoring_curves.h"

struct Team1Stoppage {
    std::int32_t stopBalls = 0;         // balls bowled when play stopped
    float percentOfQuota = 0.0f;        // of the quota in force then, quotient first
    std::int32_t wicketsLost = 0;
    std::int32_t rescheduledBalls = 0;  // team-1's quota after the cut
};

constexpr int maxTeam1Stoppages = 32;

struct Team1Stoppages {
    std::array<Team1Stoppage, maxTeam1Stoppages> records{};
    int count = 0;
};

struct StoppageValuation {
    float team1Share = 0.0f;
    float shareRatio = 0.0f;
    float adjustedScore = 0.0f;
    std::int32_t targetRuns = 0;
};

// One pass over the stoppages with the curves in force.
StoppageValuation evaluateStoppages(const ScoringCurves& curves, const Team1Stoppages& stoppages,
                                    std::int32_t startingQuota, float runs);

// Settles the projection (at most 999 derivations of the curves, which are
// left as the last one made them), writes team-1's adjusted score and final
// quota back and returns team-2's target. Throws StopProgram when team-1's
// innings as cut is worth nothing, so that no target can be formed.
std::int32_t settleFirstInningsTarget(float runs, const Team1Stoppages& stoppages, std::int32_t startingQuota,
                                      float& parTotal, std::int32_t& quotaBalls, const CalibrationTable& table,
                                      ScoringCurves& curves, int* derivationsMade = nullptr);
