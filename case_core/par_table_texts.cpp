/*
 * Lays out the grid's pars as fixed-width text, filling both tables in one pass over the balls.
 * Each row comes from parRow, and parOver takes one only where the ball count completes an over.
 * Headings are written inside the loop, so an empty range of balls leaves both texts empty.
 */
#include "case_core/par_table_texts.h"

#include "ground/integer_field.h"

std::string parHeadingLine()
{
    return " Overs    Balls              Par Scores corresponding to wickets\n";
}

std::string wicketNumberRow(const ParScoreGrid& grid)
{
    // Thirteen blanks match what parRow writes before its first par, and five blanks and a digit
    // match its six-character columns.
    std::string row(13, ' ');
    for (const std::int32_t number : grid.wicketNumbers) row += "     " + integerField(number, 1);
    return row + "\n";
}

std::string separatorLine()
{
    return " \n";
}

std::string parRow(const ParScoreGrid& grid, int ballCount)
{
    // Ball 92 is over 15, ball 2; a completed over has ball 0, so ball 96 gives 16 and 0.
    const int over = ballCount / ballsPerOver;
    const int ball = ballCount % ballsPerOver;
    // Built by appending: g++ 12 at -O3 misreads "text" + string as an
    // overlapping copy (-Wrestrict).
    std::string row = "  ";
    row += integerField(over, 2);
    row += "      ";
    row += integerField(ball, 1);
    row += "  ";
    for (const auto& column : grid.par) {
        row += ' ';
        row += integerField(column[static_cast<std::size_t>(over)][static_cast<std::size_t>(ball)], 5);
    }
    row += '\n';
    return row;
}

ParTableTexts firstParTableTexts(const ParScoreGrid& grid, std::int32_t quotaBalls)
{
    ParTableTexts tables;
    for (int i = 1; i <= quotaBalls; ++i) {
        if (i == 1) {
            tables.parBall += parHeadingLine() + wicketNumberRow(grid) + separatorLine();
            tables.parOver += parHeadingLine();
        }
        tables.parBall += parRow(grid, i);
        if (i % ballsPerOver == 0) {
            if (i == ballsPerOver) tables.parOver += wicketNumberRow(grid) + separatorLine();
            tables.parOver += parRow(grid, i);
        }
    }
    return tables;
}

ParTableTexts revisedParTableTexts(const ParScoreGrid& grid, std::int32_t fromBalls, std::int32_t toBalls)
{
    ParTableTexts tables;
    for (int k = fromBalls; k <= toBalls; ++k) {
        if (k == fromBalls) {
            tables.parBall = parHeadingLine() + wicketNumberRow(grid) + separatorLine();
            tables.parOver = tables.parBall;
        }
        tables.parBall += parRow(grid, k);
        // From ball 92 the first parOver row is ball 96; a range without a completed over keeps
        // the headings alone.
        if (k % ballsPerOver == 0) tables.parOver += parRow(grid, k);
    }
    return tables;
}
