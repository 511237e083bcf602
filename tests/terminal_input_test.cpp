// The real programs with their answers typed at a terminal (a pseudo-
// terminal). There a malformed number costs one question: it is explained and
// the question asked again, and the case goes on to the same figures as if it
// had been typed right. The same slip from a pipe still stops the program, so
// that a script's answers never slip out of step with the questions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/file_content.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

struct Slip {
    const char* name;
    const RealProgram* program;
    std::string slipped;    // the answers with the slip and then the right entry
    std::string right;      // the same answers typed right the first time
    std::string afterText;  // the text the slip was typed after, as shown
    std::string shown;      // what the slip brings after that text
};

// A container without /dev/ptmx has no pseudo-terminals to type at.
bool pseudoTerminals()
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal == -1) return false;
    close(terminal);
    return true;
}

// The message about a slip and the question asked again, as written after
// the prompt.
std::string askedAgain(const std::string& fault, const std::string& question)
{
    return "  \n   " + fault + "; please enter it again.\n  \n" + question;
}

const std::string quotaQuestion =
    "   Input the number of overs (Each)\n  When the match actually starts [50,48,45 etc.]->";
const std::string stoppagePrompt = "at the time of interruption [eg. 10,3]->";
const std::string stoppageQuestion = "   Number of overs & balls completed (separated by comma)\n  " + stoppagePrompt;
const std::string runsPrompt = "Total score made by Team-1 In 50  Overs->";
const std::string penaltyQuestion = "   Input TOTAL penalty runs SO FAR awarded to TEAM-1\n"
                                    "  while team-2 is batting (0,5,10.......)->";
const std::string scoreQuestion = "  INPUT THE ACTUAL SCORE OF TEAM-2->";

// A T20 chase stopped at the overs and balls `point` with `wickets` down,
// then cut to 15 overs with `penalty` runs so far; or, given team-2's
// `score`, cut to the point itself, so the chase ends there.
std::string t20Chase(const std::string& point, const std::string& wickets, const std::string& penalty = "0\n",
                     const std::string& score = "")
{
    const std::string start = "\n20\nn\n160\nn\ny\n" + point + wickets;
    if (score.empty()) return start + "15,0\n" + penalty + "n\nn\n";
    return start + "10,0\n" + penalty + score + "n\n";
}

const Slip slips[] = {
    {"a letter O in the quota", &odi, "\n5O\n50\nn\n240\nn\nn\nn\n", "\n50\nn\n240\nn\nn\nn\n",
     "When the match actually starts [50,48,45 etc.]->",
     askedAgain("\"5O\" has the letter O in place of a zero: type 50", quotaQuestion)},
    {"letters for team-1's runs", &odi, "\n50\nn\nabc\n240\nn\nn\nn\n", "\n50\nn\n240\nn\nn\nn\n", runsPrompt,
     askedAgain("\"abc\" is not a number within the program's range", "  " + runsPrompt)},
    {"a letter o in team-1's runs", &odi, "\n50\nn\n24o\n240\nn\nn\nn\n", "\n50\nn\n240\nn\nn\nn\n", runsPrompt,
     askedAgain("\"24o\" has the letter o in place of a zero: type 240", "  " + runsPrompt)},
    {"team-1's runs with a comma", &odi, "\n50\nn\n240,5\n240\nn\nn\nn\n", "\n50\nn\n240\nn\nn\nn\n", runsPrompt,
     askedAgain("\"240,5\" is more than one number: type one number, with a point before any fraction",
                "  " + runsPrompt)},
    {"team-1's runs short of a zero", &odi, "\n50\nn\n24,0\n240\nn\nn\nn\n", "\n50\nn\n240\nn\nn\nn\n", runsPrompt,
     askedAgain("\"24,0\" is more than one number: type one number, with a point before any fraction",
                "  " + runsPrompt)},
    {"a second value with a point", &odi, "\n50\nn\n240\nn\ny\n30,x\n30,0\n3\n40,0\n0\nn\nn\n",
     "\n50\nn\n240\nn\ny\n30,0\n3\n40,0\n0\nn\nn\n", stoppagePrompt,
     askedAgain("\"x\" is not a whole number within the program's range", stoppageQuestion)},
    {"overs and balls with a point", &odi, "\n50\nn\n240\nn\ny\n10.3\n10,3\n3\n40,0\n0\nn\nn\n",
     "\n50\nn\n240\nn\ny\n10,3\n3\n40,0\n0\nn\nn\n", stoppagePrompt,
     askedAgain("\"10.3\" has a point where overs and balls take a comma: type 10,3", stoppageQuestion)},
    {"overs and balls with a letter O and a point", &t20, t20Chase("1O.3\n10,3\n", "5\n"), t20Chase("10,3\n", "5\n"),
     stoppagePrompt,
     askedAgain("\"1O.3\" has the letter O in place of a zero, and a point where overs and balls take a comma: "
                "type 10,3",
                stoppageQuestion)},
    {"a letter O in the overs of overs and balls", &t20, t20Chase("1O,0\n10,0\n", "5\n"), t20Chase("10,0\n", "5\n"),
     stoppagePrompt,
     askedAgain("\"1O\" has the letter O in place of a zero: type the overs as 10, then a comma and the balls",
                stoppageQuestion)},
    {"overs without their balls", &t20, t20Chase("10\n0\n", "5\n"), t20Chase("10,0\n", "5\n"), stoppagePrompt,
     "  10 overs and how many balls (0 for none)->"},
    {"wickets with a point", &t20, t20Chase("10,0\n", "9.5\n5\n"), t20Chase("10,0\n", "5\n"),
     "Number of wickets lost at interruption->",
     askedAgain("\"9.5\" is not a whole number within the program's range",
                "  Number of wickets lost at interruption->")},
    {"a comma before the first value", &t20, t20Chase(",10\n10,0\n", "5\n"), t20Chase("10,0\n", "5\n"), stoppagePrompt,
     askedAgain("An empty value before the comma in \",10\" is not a number", stoppageQuestion)},
    {"penalty runs with a comma", &t20, t20Chase("10,0\n", "5\n", "0,5\n0\n"), t20Chase("10,0\n", "5\n"),
     "while team-2 is batting (0,5,10.......)->",
     askedAgain("\"0,5\" is more than one number: type one whole number", penaltyQuestion)},
    {"team-2's score with a comma", &t20, t20Chase("10,0\n", "5\n", "0\n", "80,5\n80\n"),
     t20Chase("10,0\n", "5\n", "0\n", "80\n"), "INPUT THE ACTUAL SCORE OF TEAM-2->",
     askedAgain("\"80,5\" is more than one number: type one whole number", scoreQuestion)},
};

TEST(TerminalInput, AMalformedNumberIsExplainedAndAskedAgain)
{
    if (!pseudoTerminals()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.name);
        const ScratchFolder scratch(fs::path("terminal_input") / slip.name, {slip.program->calibration});

        RunSettings right(scratch.work.string(), slip.right);
        right.output = (scratch.root / "right").string();
        ASSERT_EQ(runRealProgram(slip.program->path, right).status, 0);
        const std::string rightParOver = contentOf(scratch.work / "PAROVER");

        RunSettings typed(scratch.work.string(), slip.slipped);
        typed.output = (scratch.root / "typed").string();
        typed.atTerminal = true;
        const ProgramRun run = runRealProgram(slip.program->path, typed);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");

        // Everything as when typed right, with what the slip brings (the
        // message and the question once more, or the question for the
        // balls) after the prompt it was typed at.
        std::string expected = contentOf(scratch.root / "right");
        const std::size_t at = expected.find(slip.afterText);
        ASSERT_NE(at, std::string::npos);
        expected.insert(at + slip.afterText.size(), slip.shown);
        EXPECT_EQ(contentOf(scratch.root / "typed"), expected);
        EXPECT_EQ(contentOf(scratch.work / "PAROVER"), rightParOver);
    }
}

const std::string inputEnded = "The input ended before the case was finished; the program stops.\n";

// Ctrl-D echoes no line end: the program ends the prompt's line itself, so
// that the message does not run on behind the prompt. From a pipe the
// output stays as it was.
TEST(TerminalInput, TheEndOfInputEndsThePromptsLineBeforeTheProgramStops)
{
    if (!pseudoTerminals()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
    struct Case {
        const char* name;
        const RealProgram* program;
        std::string typed;
        bool atTerminal;
        std::string lastLine;  // how the output ends
    } const cases[] = {
        {"at a yes or no question", &odi, "\n50\n", true, "  while team-1 is batting (y/n)->\n"},
        {"at the quota asked again", &odi, "\n5O\n", true, "  When the match actually starts [50,48,45 etc.]->\n"},
        {"at the question for the balls", &t20, "\n20\nn\n160\nn\ny\n10\n", true,
         "  10 overs and how many balls (0 for none)->\n"},
        {"at the title screen's wait", &odi, "", true, "         PRESS ENTER TO CONTINUE........\n"},
        {"from a pipe", &odi, "\n50\n", false, "  while team-1 is batting (y/n)->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch(fs::path("terminal_input/end_of_input") / c.name, {c.program->calibration});
        RunSettings typed(scratch.work.string(), c.typed);
        typed.output = (scratch.root / "typed").string();
        typed.atTerminal = c.atTerminal;
        const ProgramRun run = runRealProgram(c.program->path, typed);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, inputEnded);
        const std::string shown = contentOf(scratch.root / "typed");
        ASSERT_GE(shown.size(), c.lastLine.size());
        EXPECT_EQ(shown.substr(shown.size() - c.lastLine.size()), c.lastLine);
    }
}

TEST(TerminalInput, AMalformedNumberFromAPipeStillStops)
{
    struct Case {
        const char* name;
        std::string typed;
        std::string errors;
    } const cases[] = {
        {"a letter O in the quota", "\n5O\n50\nn\n240\nn\nn\nn\n",
         "\"5O\" has the letter O in place of a zero: type 50; the program stops.\n"},
        {"overs and balls with a point", "\n50\nn\n240\nn\ny\n10.3\n10,3\n3\n40,0\n0\nn\nn\n",
         "\"10.3\" has a point where overs and balls take a comma: type 10,3; the program stops.\n"},
        {"team-1's runs with a comma", "\n50\nn\n240,5\n240\nn\nn\nn\n",
         "\"240,5\" is more than one number: type one number, with a point before any fraction; the program stops.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch(fs::path("terminal_input/pipe") / c.name, {odi.calibration});
        const ProgramRun run = runRealProgram(odi.path, RunSettings(scratch.work.string(), c.typed));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, c.errors);
    }
}

// From a pipe the balls may still come on the next line, with no question
// for them: a script's answers read exactly as before.
TEST(TerminalInput, OversAndBallsOnTwoLinesFromAPipeReadAsOnOne)
{
    const ScratchFolder scratch("terminal_input/two_lines", {t20.calibration});
    ASSERT_EQ(scratch.run(t20, t20Chase("10,3\n", "5\n")).status, 0);
    const std::string oneLine = scratch.shown();
    ASSERT_EQ(scratch.run(t20, t20Chase("10\n3\n", "5\n")).status, 0);
    EXPECT_EQ(scratch.shown(), oneLine);
}

}  // namespace
