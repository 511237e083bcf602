/*
 * Lays out the case's revised tables and writes them to the score files, announcing a fresh quota
 * before the layout.
 */
#include "second_innings/revised_par_tables.h"

#include "driver/par_tables.h"

void writeRevisedParTables(Console& console, ParScoreFiles& files, CaseSoFar& game, bool freshQuota)
{
    if (freshQuota) announceParScoreFiles(console);
    const ParTableTexts tables = game.layOutRevisedParTables(freshQuota);
    console.text(" ").endLine();
    writeParTables(files, tables);
}
