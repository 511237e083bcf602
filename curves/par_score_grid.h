#pragma once
// The par score grid: team-2's par for 0 to 9 wickets lost at every ball of
// an innings of up to 50 overs, and the row of wicket numbers above it. The
// case's first tables fill it with the plain par of the quota; the revised
// tables of the chase overwrite part of it, so it lives for the whole run.

#include <array>
#include <cstdint>

#include "curves/scoring_curves.h"

constexpr int gridOvers = 51;  // overs 0 to 50

struct ParScoreGrid {
    // par[w][over][ball]
    std::array<std::array<std::array<std::int32_t, ballsPerOver>, gridOvers>, wicketColumns> par{};
    std::array<std::int32_t, wicketColumns> wicketNumbers{};

    std::int32_t& cell(int wickets, int ballCount)
    {
        return par[static_cast<std::size_t>(wickets)][static_cast<std::size_t>(ballCount / ballsPerOver)]
                  [static_cast<std::size_t>(ballCount % ballsPerOver)];
    }
};

// Plain par for balls 1 to `quotaBalls` of an innings scaled from
// `parTotal`, every wicket column; nothing when the quota has no ball.
void fillPlainParScores(ParScoreGrid& grid, const WicketParTable& wickets, std::int32_t quotaBalls, float parTotal);

// Sets every column of balls 1 to `quotaBalls` to 0; ball 0 is kept.
void clearParScores(ParScoreGrid& grid, std::int32_t quotaBalls);
