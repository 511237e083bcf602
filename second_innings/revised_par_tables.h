#pragma once
// PARBALL and PAROVER rewritten from the last stoppage of team-2's innings to
// the end of its quota, as the case lays them out.

#include "case_core/case_so_far.h"
#include "driver/console.h"
#include "driver/par_files.h"

// `freshQuota` is true when play goes on after a carry-over: the tables are
// announced first, and laid out over a grid cleared for the new quota.
void writeRevisedParTables(Console& console, ParScoreFiles& files, CaseSoFar& game, bool freshQuota);
