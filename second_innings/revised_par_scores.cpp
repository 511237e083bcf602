#include "second_innings/revised_par_scores.h"

#include "ground/truncate.h"

void fillRevisedParScores(ParScoreGrid& grid, const WicketParTable& wickets, const ParRule& rule,
                          const RevisedTableStart& start)
{
    for (int k = start.stopBalls; k <= rule.quotaBalls; ++k)
        for (int w = start.wicketsLost; w < wicketColumns; ++w) {
            grid.wicketNumbers[static_cast<std::size_t>(w)] = w;
            // The penalty runs are added to the par before it is rounded.
            const double par = anchoredPar(rule, wickets, k, w);
            grid.cell(w, k) = truncateTowardZero(par + start.penaltyRuns);
        }
}
