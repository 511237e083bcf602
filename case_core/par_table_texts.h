#pragma once
// PARBALL, with a row for every ball, and PAROVER, with a row for every
// completed over, each row giving team-2's par for 0 to 9 wickets lost: the
// text of both files laid out from the par score grid.

#include <cstdint>
#include <string>

#include "curves/par_score_grid.h"

// The lines of both files, each with its line end.
std::string parHeadingLine();
std::string wicketNumberRow(const ParScoreGrid& grid);
std::string separatorLine();
std::string parRow(const ParScoreGrid& grid, int ballCount);

struct ParTableTexts {
    std::string parBall;
    std::string parOver;
};

// The case's first tables, balls 1 to `quotaBalls`: PAROVER has its wicket
// numbers only when a completed over follows.
ParTableTexts firstParTableTexts(const ParScoreGrid& grid, std::int32_t quotaBalls);
// Revised tables from `fromBalls` to `toBalls`: both files start with the
// heading, the wicket numbers and the separator.
ParTableTexts revisedParTableTexts(const ParScoreGrid& grid, std::int32_t fromBalls, std::int32_t toBalls);
