#pragma once
// PARBALL and PAROVER at the console: the files readied and announced, and
// the tables the case laid out written to them.

#include "case_core/par_table_texts.h"
#include "driver/console.h"
#include "driver/par_files.h"

void openParScoreFiles(ParScoreFiles& files);
void announceParScoreFiles(Console& console);
// Replaces both files' content by the tables.
void writeParTables(ParScoreFiles& files, const ParTableTexts& tables);
