/*
 * Puts a case's questions on the console and hands back the typed answers, with no range check of
 * its own. A question writes its lines, leaves the prompt open and reads; an entry the case turns
 * down comes back through refused(), which prints the complaint but doesn't ask again. Targets and
 * par tables arrive ready-made, to be shown or stored. The calibration line is kept here so that
 * the title screen and every target show the same words.
 */
#include "driver/console_questions.h"

#include <string_view>

#include "driver/dialogue_entries.h"
#include "driver/par_tables.h"
#include "driver/title_screen.h"

namespace {

// The complaint after an answer that is neither yes nor no.
constexpr std::string_view yesNoComplaintLines = "    Incorrect selection, Please redo\n"
                                                 "  \n";

}  // namespace

void ConsoleQuestions::titleScreen()
{
    showTitleScreen(console_, format_, calibrationLine_);
}

std::int32_t ConsoleQuestions::oversEach()
{
    console_.writeTextLine("      ");
    console_.writeTextLine("  Input the number of overs (Each)");
    // No endLine() here: the prompt stays open so that the answer is typed on the same line.
    console_.blanks(2).text(format_.quotaPromptText);
    return console_.readInteger();
}

bool ConsoleQuestions::team1Interrupted()
{
    // Written once, outside the question, so it isn't repeated when a wrong answer brings the
    // question back.
    console_.spacerLine();
    return askYesNo(console_, {
                                  "   Is there any interruption \n",
                                  "  while team-1 is batting (y/n)->",
                                  "",
                                  yesNoComplaintLines,
                              });
}

// The quota is shown only when there were no stoppages: 50 gives "Total score made by Team-1 In 50
// Overs->".
float ConsoleQuestions::team1Runs(bool afterStoppages, std::int32_t quotaOvers)
{
    if (afterStoppages)
        console_.blanks(2).text("Input the runs made by team-1 in their scheduled quota ->");
    else
        console_.lineBreak(2).blanks(2).text("Total score made by Team-1 In ").field(quotaOvers, 2).text("  Overs->");
    // Anything more on the line is refused here, whereas the overs questions keep the reader's
    // default of dropping it.
    return console_.readReal(MoreOnTheLine::refused);
}

void ConsoleQuestions::team1TargetSeen()
{
    console_.waitForEnter(format_.waitText);
}

// The blank line is part of the lead, so unlike in team1Interrupted() it comes again each time the
// question is asked.
bool ConsoleQuestions::team2OversCut()
{
    return askYesNo(console_, {
                                  "  \n"
                                  "   Is there any interruption \n",
                                  "  before team-2 Start Batting (y/n)->",
                                  "",
                                  yesNoComplaintLines,
                              });
}

std::int32_t ConsoleQuestions::team2Overs()
{
    console_.spacerLine();
    console_.blanks(2).text(format_.team2OversPromptText);
    return console_.readInteger();
}

bool ConsoleQuestions::team2Interrupted()
{
    const bool interrupted = askYesNo(console_, {
                                                    "  \n"
                                                    "    Is there any interruption during\n",
                                                    "   the batting of team-2 (y/n)->",
                                                    "",
                                                    yesNoComplaintLines,
                                                });
    if (interrupted) {
        console_.spacerLine();
        // Readied again for the revised tables.
        openParScoreFiles(files_);
    }
    return interrupted;
}

// The stoppage number is left unnamed because the wording doesn't depend on it. A two-line
// complaint normally takes four lines with its spacers, but three for the overs each.
void ConsoleQuestions::refused(Entry entry, int, const EntryRefusal& refusal)
{
    if (entry == Entry::oversEach) {
        // The overs each side are refused without a spacer line after.
        console_.spacerLine();
        writeComplaintLines(console_, refusal.complaint);
        return;
    }
    complain(console_, refusal);
}

void ConsoleQuestions::taken(Entry entry)
{
    if (entry == Entry::team2Overs) console_.spacerLine();
}

// Call this while the target's line is still open: the break moves to a fresh line, which the
// caller must then end. With an empty calibration line nothing is written, so the layout stays as
// it was.
void ConsoleQuestions::markCalibration()
{
    if (!calibrationLine_.empty()) console_.lineBreak().text(calibrationLine_);
}

// Each step has its own spacing around the same text. There is no default branch, so a step added
// to the enum prints nothing until it gets a case here.
void ConsoleQuestions::targetSet(const karvo::Target& target)
{
    switch (target.step) {
    case karvo::TargetStep::uninterrupted:
        console_.spacerLine();
        console_.spacerLine();
        console_.lineBreak().text(target.shown);
        markCalibration();
        console_.lineBreak(3).endLine();
        return;
    case karvo::TargetStep::firstInnings:
        for (int line = 0; line < 3; ++line) console_.spacerLine();
        console_.text(target.shown);
        markCalibration();
        console_.endLine();
        console_.spacerLine();
        console_.spacerLine();
        return;
    case karvo::TargetStep::betweenInnings:
        console_.lineBreak().text(target.shown);
        markCalibration();
        console_.lineBreak(3).endLine();
        return;
    case karvo::TargetStep::chase:
        console_.spacerLine();
        console_.text(target.shown);
        markCalibration();
        console_.endLine();
        // Formatted output gets no leading blank, so this line holds one blank where spacerLine()
        // would write two.
        console_.text(" ").endLine();
        return;
    }
}

// The announcement is made even when there are no tables to write.
void ConsoleQuestions::firstParTables(const std::optional<ParTableTexts>& tables)
{
    announceParScoreFiles(console_);
    // With no balls in the quota both files keep what they held.
    if (tables) writeParTables(files_, *tables);
}
