#pragma once
// PARBALL and PAROVER rewritten from the last stoppage of team-2's innings to
// the end of its quota under the par rule in force, penalty runs added.

#include "curves/par_score_grid.h"
#include "curves/scoring_curves.h"
#include "driver/console.h"
#include "driver/par_files.h"
#include "second_innings/anchored_par.h"
#include "second_innings/revised_par_scores.h"

// `freshQuota` is true when play goes on after a carry-over: the tables are
// announced and the grid is cleared for the new quota first. Otherwise (no
// more play) the rows run to the end of the earlier quota over the grid as
// the first tables left it.
void writeRevisedParTables(Console& console, ParScoreFiles& files, ParScoreGrid& grid, const WicketParTable& wickets,
                           const ParRule& rule, const RevisedTableStart& start, bool freshQuota);
