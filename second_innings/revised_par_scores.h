#pragma once
// The par scores of the rest of team-2's innings after its last stoppage:
// from that ball to the end of the quota, under the par rule in force, with
// the penalty runs awarded to team-1 added.

#include <cstdint>

#include "curves/par_score_grid.h"
#include "curves/scoring_curves.h"
#include "second_innings/anchored_par.h"

struct RevisedTableStart {
    std::int32_t stopBalls;
    std::int32_t wicketsLost;
    std::int32_t penaltyRuns;
};

// Overwrites balls `start.stopBalls` to `rule.quotaBalls`, in the columns
// for `start.wicketsLost` wickets and more; the columns for fewer wickets
// keep what the grid holds.
void fillRevisedParScores(ParScoreGrid& grid, const WicketParTable& wickets, const ParRule& rule,
                          const RevisedTableStart& start);
