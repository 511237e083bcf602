#include "second_innings/revised_par_tables.h"

#include "driver/par_tables.h"

void writeRevisedParTables(Console& console, ParScoreFiles& files, ParScoreGrid& grid, const WicketParTable& wickets,
                           const ParRule& rule, const RevisedTableStart& start, bool freshQuota)
{
    if (freshQuota) {
        announceParScoreFiles(console);
        clearParScores(grid, rule.quotaBalls);
    }
    fillRevisedParScores(grid, wickets, rule, start);
    const ParTableTexts tables = revisedParTableTexts(grid, start.stopBalls, rule.quotaBalls);
    console.text(" ").endLine();
    writeParTables(files, tables);
    if (CaseWatch* watch = console.watch()) watch->parTables(grid, start.stopBalls, rule.quotaBalls);
}
