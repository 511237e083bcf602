#include "driver/par_tables.h"

#include "curves/curve_at.h"
#include "ground/integer_field.h"

std::string parHeadingLine()
{
    return " Overs    Balls              Par Scores corresponding to wickets\n";
}

std::string wicketNumberRow(const ParScoreGrid& grid)
{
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

void openParScoreFiles(ParScoreFiles& files)
{
    files.open(parBallFileName);
    files.open(parOverFileName);
}

void announceParScoreFiles(Console& console)
{
    console.spacerLine();
    console.writeTextLine(" Parscore tables are created for referring to the");
    console.writeTextLine(" Ball by ball and Over by over parscores");
    console.spacerLine();
    console.writeTextLine(" Open the files PAROVER or PARBALL using notepad");
    console.writeTextLine(" or wordpad to see OR print the Parscores");
    console.spacerLine();
}

void writeParScoreFiles(Console& console, ParScoreFiles& files, ParScoreGrid& grid, const WicketParTable& wickets,
                        const std::int32_t& quotaBalls, const float& parTotal)
{
    announceParScoreFiles(console);
    std::string parBall;
    std::string parOver;
    for (int i = 1; i <= quotaBalls; ++i) {
        for (int w = 0; w < wicketColumns; ++w) {
            grid.cell(w, i) = plainParScore(wickets, i, quotaBalls, w, parTotal);
            grid.wicketNumbers[static_cast<std::size_t>(w)] = w;
        }
        if (i == 1) parBall += parHeadingLine() + wicketNumberRow(grid) + separatorLine();
        parBall += parRow(grid, i);
        if (i == 1) parOver += parHeadingLine();
        if (i % ballsPerOver == 0) {
            if (i == ballsPerOver) parOver += wicketNumberRow(grid) + separatorLine();
            parOver += parRow(grid, i);
        }
    }
    if (quotaBalls < 1) return;
    files.replace({{parBallFileName, parBall}, {parOverFileName, parOver}});
}
