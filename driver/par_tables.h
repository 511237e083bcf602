#pragma once
// The par score grid and its two files: PARBALL with a row for every ball,
// PAROVER with a row for every completed over, each row giving team-2's par
// for 0 to 9 wickets lost.

#include <array>
#include <cstdint>
#include <string>

#include "curves/scoring_curves.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"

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

// The lines of both files, each with its line end.
std::string parHeadingLine();
std::string wicketNumberRow(const ParScoreGrid& grid);
std::string separatorLine();
std::string parRow(const ParScoreGrid& grid, int ballCount);

void openParScoreFiles(ParScoreFiles& files);
void announceParScoreFiles(Console& console);
// Announces, fills the grid for balls 1 to quotaBalls and writes both files;
// with no balls nothing is written and both files keep what they held.
void writeParScoreFiles(Console& console, ParScoreFiles& files, ParScoreGrid& grid, const WicketParTable& wickets,
                        const std::int32_t& quotaBalls, const float& parTotal);
