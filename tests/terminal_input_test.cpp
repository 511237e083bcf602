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
    std::string fault;      // what is wrong with the slip
    std::string question;   // the question as asked again
};

// A container without /dev/ptmx has no pseudo-terminals to type at.
bool pseudoTerminals()
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal == -1) return false;
    close(terminal);
    return true;
}

// The message and the question asked again, as written after the prompt.
std::string askedAgain(const Slip& slip)
{
    return "  \n   " + slip.fault + "; please enter it again.\n  \n" + slip.question;
}

const std::string stoppageQuestion = "   Number of overs & balls completed (separated by comma)\n"
                                     "  at the time of interruption [eg. 10,3]->";

const Slip slips[] = {
    {"a letter O in the quota", &odi, "\n5O\n50\nn\n240\nn\nn\nn\n", "\n50\nn\n240\nn\nn\nn\n",
     "When the match actually starts [50,48,45 etc.]->", "\"5O\" is not a whole number within the program's range",
     "   Input the number of overs (Each)\n  When the match actually starts [50,48,45 etc.]->"},
    {"letters for team-1's runs", &odi, "\n50\nn\nabc\n240\nn\nn\nn\n", "\n50\nn\n240\nn\nn\nn\n",
     "Total score made by Team-1 In 50  Overs->", "\"abc\" is not a number within the program's range",
     "  Total score made by Team-1 In 50  Overs->"},
    {"a second value with a point", &odi, "\n50\nn\n240\nn\ny\n30,x\n30,0\n3\n40,0\n0\nn\nn\n",
     "\n50\nn\n240\nn\ny\n30,0\n3\n40,0\n0\nn\nn\n", "at the time of interruption [eg. 10,3]->",
     "\"x\" is not a whole number within the program's range", stoppageQuestion},
    {"overs and balls with a point", &odi, "\n50\nn\n240\nn\ny\n30.3\n30,3\n3\n40,0\n0\nn\nn\n",
     "\n50\nn\n240\nn\ny\n30,3\n3\n40,0\n0\nn\nn\n", "at the time of interruption [eg. 10,3]->",
     "\"30.3\" is not a whole number within the program's range", stoppageQuestion},
    {"wickets with a point", &t20, "\n20\nn\n160\nn\ny\n10,0\n9.5\n5\n15,0\n0\nn\nn\n",
     "\n20\nn\n160\nn\ny\n10,0\n5\n15,0\n0\nn\nn\n", "Number of wickets lost at interruption->",
     "\"9.5\" is not a whole number within the program's range", "  Number of wickets lost at interruption->"},
    {"a comma before the first value", &t20, "\n20\nn\n160\nn\ny\n,10\n10,0\n5\n15,0\n0\nn\nn\n",
     "\n20\nn\n160\nn\ny\n10,0\n5\n15,0\n0\nn\nn\n", "at the time of interruption [eg. 10,3]->",
     "An empty value before the comma in \",10\" is not a number", stoppageQuestion},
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

        // Everything as when typed right, with the message and the question
        // once more after the prompt the slip was typed at.
        std::string expected = contentOf(scratch.root / "right");
        const std::size_t at = expected.find(slip.afterText);
        ASSERT_NE(at, std::string::npos);
        expected.insert(at + slip.afterText.size(), askedAgain(slip));
        EXPECT_EQ(contentOf(scratch.root / "typed"), expected);
        EXPECT_EQ(contentOf(scratch.work / "PAROVER"), rightParOver);
    }
}

TEST(TerminalInput, TheEndOfInputStillStopsAtATerminal)
{
    if (!pseudoTerminals()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
    const ScratchFolder scratch("terminal_input/end_of_input", {odi.calibration});
    RunSettings typed(scratch.work.string(), "\n5O\n");
    typed.atTerminal = true;
    const ProgramRun run = runRealProgram(odi.path, typed);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "The input ended before the case was finished; the program stops.\n");
}

TEST(TerminalInput, AMalformedNumberFromAPipeStillStops)
{
    const ScratchFolder scratch("terminal_input/pipe", {odi.calibration});
    const ProgramRun run = runRealProgram(odi.path, RunSettings(scratch.work.string(), "\n5O\n50\nn\n240\nn\nn\nn\n"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "\"5O\" is not a whole number within the program's range; the program stops.\n");
}

}  // namespace
