#include "second_innings/revised_par_tables.h"

#include "ground/truncate.h"

void writeRevisedParTables(Console& console, ParScoreFiles& files, ParScoreGrid& grid, const WicketParTable& wickets,
                           const ParRule& rule, const RevisedTableStart& start, bool freshQuota)
{
    if (freshQuota) {
        announceParScoreFiles(console);
        for (int k = 1; k <= rule.quotaBalls; ++k)
            for (int w = 0; w < wicketColumns; ++w) grid.cell(w, k) = 0;
    }

    std::string parBall;
    std::string parOver;
    for (int k = start.stopBalls; k <= rule.quotaBalls; ++k) {
        // Columns for fewer wickets than were down at the stoppage are left
        // as the grid holds them.
        for (int w = start.wicketsLost; w < wicketColumns; ++w) {
            grid.wicketNumbers[static_cast<std::size_t>(w)] = w;
            const double par = anchoredPar(rule, wickets, k, w);
            grid.cell(w, k) = truncateTowardZero(par + start.penaltyRuns);
        }
        if (k == start.stopBalls) {
            const std::string head = parHeadingLine() + wicketNumberRow(grid) + separatorLine();
            parBall += head;
            parOver += head;
        }
        parBall += parRow(grid, k);
        if (k % ballsPerOver == 0) parOver += parRow(grid, k);
    }

    console.text(" ").endLine();
    files.replace({{parBallFileName, parBall}, {parOverFileName, parOver}});
}
