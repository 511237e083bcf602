// The spread of the further runs of a side with n legal balls left and w
// wickets lost, worked out ball by ball from the scoring model.
#pragma once

#include <array>
#include <vector>

#include "scoring_model.h"

// A scoring level of the model: every ball's runs multiplied by `runFactor`
// and every wicket hazard by runFactor^elasticity.
struct Level {
    double runFactor = 1.0;
    double hazardFactor = 1.0;
};

// With hazardCap, the hazard factor is held at no more than the cap.
Level levelFor(const ScoringModel& model, double runFactor, double hazardCap = 1e300);

struct FurtherRuns {
    int quotaBalls = 0;
    double quantile = 0.5;
    // [n][w]: runs that the side makes or beats with chance 1 - quantile
    // (the median for 0.5), and the mean; n = 0..quotaBalls.
    std::vector<std::array<double, wicketStates>> even;
    std::vector<std::array<double, wicketStates>> mean;
};

// The further runs at every state for a level. `quantile` sets the even
// chance: the target a side reaches as often as not is its median.
FurtherRuns furtherRuns(const ScoringModel& model, const Level& level, double quantile);

// Even-chance further runs at a real number of balls left (linear in n).
double evenAt(const FurtherRuns& runs, double ballsLeft, int wicketsLost);

// The level whose full innings, from no wickets down, has even-chance total
// `total` runs.
Level levelForTotal(const ScoringModel& model, double total, double quantile, double hazardCap = 1e300);
