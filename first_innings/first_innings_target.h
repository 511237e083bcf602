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
    std::int32_t stopBalls = 0;   // balls bowled when play stopped
    float percentOfQuota = 0.0f;  // of the quota in force then, quotient first
    std::int32_t wicketsLost = 0;
    std::int32_t rescheduledBalls = 0;  // team-1's quota after the cut
};

// A stoppage at `stopBalls` with the quota `quotaInForce`, cut to
// `rescheduledBalls`.
Team1Stoppage recordStoppage(std::int32_t stopBalls, std::int32_t quotaInForce, std::int32_t wicketsLost,
                             std::int32_t rescheduledBalls);

constexpr int maxTeam1Stoppages = 32;

struct Team1Stoppages {
    std::array<Team1Stoppage, maxTeam1Stoppages> records{};
    int count = 0;
};

// Before team-1's interrupted innings is valued, the curves of a plain
// 300-run, 300-ball innings are in force.
constexpr float startingCurvesRuns = 300.0f;
constexpr std::int32_t startingCurvesBalls = 300;
void deriveStartingCurves(const CalibrationTable& table, ScoringCurves& curves);

struct StoppageValuation {
    float team1Share = 0.0f;
    float shareRatio = 0.0f;
    float adjustedScore = 0.0f;
    std::int32_t targetRuns = 0;
};

// One pass over the stoppages with the curves in force.
StoppageValuation evaluateStoppages(const ScoringCurves& curves, const Team1Stoppages& stoppages,
                                    std::int32_t startingQuota, float runs);

struct SettledTarget {
    std::int32_t targetRuns = 0;
    float adjustedScore = 0.0f;   // team-1's score as the rest of the case counts it, not rounded
    std::int32_t finalQuota = 0;  // team-1's quota after the last cut, in balls
    int derivations = 0;          // of the curves, until the projection settled or the last allowed
};

// Settles the projection (at most 999 derivations of the curves, which are
// left as the last one made them) and returns team-2's target with team-1's
// adjusted score and final quota. Throws StopProgram when team-1's innings
// as cut is worth nothing, so that no target can be formed.
SettledTarget settleFirstInningsTarget(float runs, const Team1Stoppages& stoppages, std::int32_t startingQuota,
                                       const CalibrationTable& table, ScoringCurves& curves);
