// The questions of team-1's stoppages at the console (casec).
#include "driver/console_questions.h"
#include "driver/dialogue_entries.h"

void ConsoleQuestions::team1StoppagesBegun()
{
    // Each pass writes a line of blanks, which also keeps earlier text out of the next question if
    // Console has to repeat it.
    for (int line = 0; line < 3; ++line) console_.writeTextLine("  ");
}

OversAndBalls ConsoleQuestions::team1StopPoint(int)
{
    // One chained prompt over two lines; the cursor stays behind the arrow for the answer. An
    // entry of 14,0 means 14 complete overs.
    console_.blanks(2)
        .text("Number of overs & balls completed (separated by comma)")
        .lineBreak()
        .blanks(2)
        .text("at the time of interruption (eg. 14,0)->");
    const OversAndBalls point = readOversAndBalls(console_);
    console_.spacerLine();
    return point;
}

std::int32_t ConsoleQuestions::team1Wickets(int)
{
    console_.blanks(2).text("Number of wickets lost at interruption->");
    // Stored before the spacing line is written, since the answer must be read first.
    const std::int32_t wicketsLost = console_.readInteger();
    console_.writeTextLine("  ");
    return wicketsLost;
}

// The overs and balls as typed, which the target line shows unchanged.
OversAndBalls ConsoleQuestions::team1CutTo(int)
{
    console_.writeTextLine("  ");
    console_.blanks(2)
        .text("Input the number of Overs, Balls to which the match")
        .lineBreak()
        .blanks(2)
        .text(format_.team1ReschedulePromptText);
    const OversAndBalls rescheduled = readOversAndBalls(console_);
    console_.spacerLine();
    return rescheduled;
}

void ConsoleQuestions::team1StoppagesClosed(bool full)
{
    if (!full) return;  // the innings ended: nothing to say
    // Reached only when full is true; an innings that simply ended prints neither this message nor
    // the blank line after it.
    console_.writeTextLine(team1StoppagesFullMessage());
    console_.writeTextLine("  ");
}

bool ConsoleQuestions::furtherTeam1Interruption()
{
    // The blank line in the third text follows every answer, valid or not; the complaint comes
    // after it, and then the whole question is asked again until the answer begins with y or n.
    return askYesNo(console_, {
                                  "   Is there any further interruption\n",
                                  "  while team-1 is batting[y/n] ->",
                                  "   \n",
                                  "    Incorrect selection, Please redo\n",
                              });
}
