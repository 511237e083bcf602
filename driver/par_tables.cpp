/*
 * Hands both par file names and both tables to whichever ParScoreFiles the caller supplies, so the
 * same steps run against a disk or memory.
 */
#include "driver/par_tables.h"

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

void writeParTables(ParScoreFiles& files, const ParTableTexts& tables)
{
    // Split into two calls, a failure on the second table would come after the first was already
    // replaced.
    files.replace({{parBallFileName, tables.parBall}, {parOverFileName, tables.parOver}});
}
