/*
 * Walks the par grid ball by ball across the wicket columns, filling it through plainParScore or
 * zeroing its pars.
 */
#include "curves/par_score_grid.h"

#include "curves/curve_at.h"

void fillPlainParScores(ParScoreGrid& grid, const WicketParTable& wickets, std::int32_t quotaBalls, float parTotal)
{
    for (int i = 1; i <= quotaBalls; ++i)
        for (int w = 0; w < wicketColumns; ++w) {
            // cell splits the count, so ball 67 is stored at over 11, ball 1.
            grid.cell(w, i) = plainParScore(wickets, i, quotaBalls, w, parTotal);
            grid.wicketNumbers[static_cast<std::size_t>(w)] = w;
        }
}

void clearParScores(ParScoreGrid& grid, std::int32_t quotaBalls)
{
    for (int k = 1; k <= quotaBalls; ++k)
        for (int w = 0; w < wicketColumns; ++w) grid.cell(w, k) = 0;
}
