// The questions of the chase's stoppages at the console (caseb), its
// revised tables and its result.
#include "driver/console_questions.h"
#include "driver/dialogue_entries.h"
#include "driver/par_tables.h"

void ConsoleQuestions::noOversToBat()
{
    console_.writeTextLine(noOversToBatMessage);
}

void ConsoleQuestions::team2StoppagesBegun()
{
    console_.writeTextLine("  ");
}

// Only the total in balls is checked, so 10 overs and 7 balls are 67 balls.
OversAndBalls ConsoleQuestions::team2StopPoint(int)
{
    // The question spans two lines with no empty line between them, so Console repeats both when a
    // malformed entry at a terminal is asked again.
    console_.writeTextLine("  Number of overs & balls completed (separated by comma)");
    console_.blanks(2).text("at the time of interruption [eg. 10,3]->");
    const OversAndBalls point = readOversAndBalls(console_);
    console_.writeTextLine("  ");
    return point;
}

std::int32_t ConsoleQuestions::team2Wickets(int)
{
    console_.blanks(2).text("Number of wickets lost at interruption->");
    // The count is returned as typed; no range is checked here.
    return console_.readInteger();
}

void ConsoleQuestions::rescheduling(int, bool cutToAsked, bool)
{
    // The spacing depends on cutToAsked alone; the stoppage number and the last flag change
    // nothing on screen.
    if (cutToAsked) console_.spacerLine();
}

OversAndBalls ConsoleQuestions::team2CutTo(int)
{
    console_.writeTextLine("  Input the total number of overs,balls to which the match is rescheduled.");
    // The wording comes from the format in force, so a change to it belongs there and not here.
    console_.blanks(2).text(format_.team2ReschedulePromptText);
    const OversAndBalls rescheduled = readOversAndBalls(console_);
    console_.spacerLine();
    return rescheduled;
}

std::int32_t ConsoleQuestions::penaltyRuns(int)
{
    console_.spacerLine();
    console_.writeTextLine("  Input TOTAL penalty runs SO FAR awarded to TEAM-1");
    console_.blanks(2).text("while team-2 is batting (0,5,10.......)->");
    // The answer is one running total, not a list, although the prompt shows several figures;
    // further entries on the line are refused.
    const std::int32_t penaltyRuns = console_.readInteger(MoreOnTheLine::refused);
    console_.writeTextLine("  ");
    return penaltyRuns;
}

bool ConsoleQuestions::furtherTeam2Interruption()
{
    // Just the first character counts, in either case, so "yes" is accepted. An empty line reads
    // as a blank, which brings the complaint and the question again.
    return askYesNo(console_, {
                                  "   Is there any further interruption\n",
                                  "  while team-2 is batting (y/n)->",
                                  " \n",
                                  "    Incorrect selection, Please re-do\n"
                                  "  \n",
                              });
}

void ConsoleQuestions::revisedParTables(const ParTableTexts& tables, bool freshQuota)
{
    // The files are announced only for a fresh quota, but the tables are written on every call.
    if (freshQuota) announceParScoreFiles(console_);
    console_.text(" ").endLine();
    writeParTables(files_, tables);
}

void ConsoleQuestions::chaseOver(bool)
{
    console_.spacerLine();
}

std::int64_t ConsoleQuestions::team2Score()
{
    console_.blanks(2).text("INPUT THE ACTUAL SCORE OF TEAM-2->");
    // Read as a 32-bit integer and widened on return, to match the type that results are held in.
    return console_.readInteger(MoreOnTheLine::refused);
}

void ConsoleQuestions::resultDeclared(const karvo::Result& result)
{
    console_.spacerLine();
    console_.text(result.shown);
    // Called before the line is ended, so that what it adds can stand on the same line as the
    // result.
    markCalibration();
    console_.endLine();
}
