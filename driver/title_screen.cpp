/*
 * Writes the welcome text from top to bottom, mixing fixed wording with lines taken from the match
 * format, then holds the screen until Enter. The format supplies whatever differs between
 * programs, so the order of the calls here is the layout of the screen.
 */
#include "driver/title_screen.h"

void showTitleScreen(Console& console, const MatchFormat& format, std::string_view calibrationLine)
{
    console.spacerLine();
    console.writeTextLine("                    ***** WELCOME *****");
    console.writeTextLine("        ---------------------------------------------");
    console.writeTextLine("          The KARVO_SYSTEM for setting Target Scores");
    console.writeTextLine(format.titleFormatLine);
    console.writeTextLine("        ---------------------------------------------");
    console.writeTextLine("        Scoring curves fitted to ball-by-ball records");
    console.writeTextLine("        of real matches from Cricsheet (cricsheet.org)");
    // Without this test the default's screen would still make a write here for an empty line.
    if (!calibrationLine.empty()) console.writeTextLine(calibrationLine);
    console.spacerLine();
    console.writeTextLine("        Match data: Open Data Commons Attribution");
    console.writeTextLine("        Licence (ODC-By 1.0)");
    console.writeTextLine("     ");
    console.writeTextLine(format.versionLine);
    console.writeTextLine("  ");
    console.writeTextLine(format.instructionsTitleLine);
    console.writeTextLine(format.instructionsRuleLine);
    console.writeTextLine("    This is an interactive programme. You have to just");
    console.writeTextLine("    keep answering the questions coming on the monitor");
    console.writeTextLine(format.formatLine);
    console.writeTextLine(format.siblingProgramLine);
    console.spacerLine();
    console.writeTextLine(format.enterKeyLine);
    console.writeTextLine("   [The mouse will not be active while executing this programme]");
    console.writeTextLine("     ");
    // The wait has to come before the clearing, or the instructions would be wiped before they
    // could be read.
    console.waitForEnter(format.waitText);
    console.clearScreen();
}
