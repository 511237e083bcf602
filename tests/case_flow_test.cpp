// The case flow of both programs and the par score files it writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/dialogue.h"
#include "support/text_count.h"

namespace {

// Built on the first call and shared by the tests after that, so the reference stays good for the
// whole run. The first function gives the progress curve, the second the wicket columns; it
// ignores its wicket argument, which is why the ten columns of a par row come out equal.
const CalibrationTable& linearTable()
{
    // Every wicket column a straight line to 100, so par after i of N balls
    // is S * i / N truncated.
    static const CalibrationTable table =
        uniformTable([](int p) { return static_cast<float>(p); }, [](int, int p) { return static_cast<float>(p); });
    return table;
}

// The last line without its newline. The text must end in one. For "ab\ncd\n" end is 5, the
// newline before it is at 2, and the two characters from 3 are taken. With a single line rfind
// gives npos, and npos + 1 wraps to 0, so the line is taken from the start.
std::string lastLine(const std::string& text)
{
    const auto end = text.size() - 1;
    return text.substr(text.rfind('\n', end - 1) + 1, end - text.rfind('\n', end - 1) - 1);
}

// Each file has three heading lines, then a row for each ball or each whole over: 3 + 300 and 3 +
// 50 for the full innings, 3 + 6 and 3 + 1 for a single over.
TEST(ParScoreFiles, LengthsAndLastRowsForEveryInningsLength)
{
    struct Case {
        // The answers in the order asked. The empty first line passes the title screen, and the
        // last n declines another case. In the second script y and 1 give team-2 one over before
        // it starts.
        const char* input;
        int parBallLines, parOverLines;
        // At the last ball par is the whole of S. One over of 50 is 2 percent, and 2 percent of
        // 250 runs is 5.
        const char* lastBallRow;
    } const cases[] = {
        {"\n50\nn\n250\nn\nn\nn\n", 303, 53,
         "  50      0     250   250   250   250   250   250   250   250   250   250"},
        {"\n50\nn\n250\ny\n1\nn\nn\n", 9, 4,
         "   1      0       5     5     5     5     5     5     5     5     5     5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // at() throws if the run wrote no such file, so a missing file fails the test instead of
        // being compared as empty text.
        const MemoryRun run = runInMemory(odiFormat, c.input, linearTable());
        EXPECT_EQ(lineCount(run.parFiles.at("PARBALL")), c.parBallLines);
        EXPECT_EQ(lineCount(run.parFiles.at("PAROVER")), c.parOverLines);
        EXPECT_EQ(lastLine(run.parFiles.at("PARBALL")), c.lastBallRow);
    }
    const MemoryRun run = runInMemory(odiFormat, "\n50\nn\n250\nn\nn\nn\n", linearTable());
    const std::string& parBall = run.parFiles.at("PARBALL");
    // The rows follow 250 * i / 300: 0.83, 1.67, 2.5 and 3.33 give 0, 1, 2 and 3. The text stops
    // inside the fourth row, as only the start of the file is compared.
    const std::string head = " Overs    Balls              Par Scores corresponding to wickets\n"
                             "                  0     1     2     3     4     5     6     7     8     9\n"
                             " \n"
                             "   0      1       0     0     0     0     0     0     0     0     0     0\n"
                             "   0      2       1     1     1     1     1     1     1     1     1     1\n"
                             "   0      3       2     2     2     2     2     2     2     2     2     2\n"
                             "   0      4       3";
    EXPECT_EQ(parBall.substr(0, head.size()), head);
    // The first row here is after six balls, 250 * 6 / 300 = 5.
    const std::string overHead = " Overs    Balls              Par Scores corresponding to wickets\n"
                                 "                  0     1     2     3     4     5     6     7     8     9\n"
                                 " \n"
                                 "   1      0       5     5     5     5     5     5     5     5     5     5\n";
    EXPECT_EQ(run.parFiles.at("PAROVER").substr(0, overHead.size()), overHead);
}

TEST(ParScoreFiles, PartOversAndShortInnings)
{
    // Team-1 cut to 30 overs and 2 balls (182 balls) with nothing else lost.
    const MemoryRun cut = runInMemory(odiFormat, "\n50\ny\n10,0\n1\n30,2\nn\n150\n\nn\nn\nn\n", linearTable());
    // A part over has its rows in PARBALL, so the last is 30 overs and 2 balls, while PAROVER ends
    // with the last whole over. The first 11 characters hold the overs and balls columns.
    EXPECT_EQ(lineCount(cut.parFiles.at("PARBALL")), 3 + 182);
    EXPECT_EQ(lastLine(cut.parFiles.at("PARBALL")).substr(0, 11), "  30      2");
    EXPECT_EQ(lastLine(cut.parFiles.at("PAROVER")).substr(0, 11), "  30      0");

    // 5 balls: PAROVER holds its heading alone.
    const MemoryRun five = runInMemory(odiFormat, "\n1\ny\n0,5\n0\n0,5\n10\n\nn\nn\nn\n", linearTable());
    // The stoppage at 0,5 cuts the innings to that same point and ends it, so the script goes
    // straight from the cut to the total. With no whole over to list, PAROVER gets only the first
    // of its three heading lines.
    EXPECT_EQ(lineCount(five.parFiles.at("PARBALL")), 3 + 5);
    EXPECT_EQ(five.parFiles.at("PAROVER"), " Overs    Balls              Par Scores corresponding to wickets\n");
}

TEST(ParScoreFiles, NoBallsLeavesBothFilesAsTheyWereAndLongerFilesAreCut)
{
    // Files from an earlier run, handed to runInMemory as already there, so that leaving them
    // alone can be told from writing them empty.
    const std::map<std::string, std::string> before{{"PARBALL", "old ball\n"}, {"PAROVER", "old over\n"}};
    // Team-2 given 0 overs: the announcementLines, and nothing written.
    const MemoryRun none = runInMemory(odiFormat, "\n50\nn\n250\ny\n0\nn\nn\n", linearTable(), before);
    EXPECT_EQ(none.parFiles, before);
    EXPECT_NE(none.console.find("or wordpad to see OR print the Parscores\n  \n"), std::string::npos);

    // Much longer than what two overs produce, so a write over the old text that did not shorten
    // the file would leave a tail.
    const std::map<std::string, std::string> longer{{"PARBALL", std::string(100000, 'x')},
                                                    {"PAROVER", std::string(100000, 'y')}};
    const MemoryRun cut = runInMemory(odiFormat, "\n50\nn\n250\ny\n2\nn\nn\n", linearTable(), longer);
    EXPECT_EQ(lineCount(cut.parFiles.at("PARBALL")), 3 + 12);
    // The headings and rows contain no x, so one found here could only be left from the old file.
    EXPECT_EQ(cut.parFiles.at("PARBALL").find('x'), std::string::npos);
}

// Rounding to the nearest would give 100 here, so this value separates the two. The columns are 0
// below 100 percent, which leaves the last ball as the only row with runs.
TEST(ParScoreFiles, ParIsTruncatedNeverRounded)
{
    // 99.99 percent of 100 runs is 99.99 runs: par 99.
    const CalibrationTable table =
        uniformTable([](int p) { return static_cast<float>(p); }, [](int, int p) { return p == 100 ? 99.99f : 0.0f; });
    const MemoryRun run = runInMemory(odiFormat, "\n1\nn\n100\nn\nn\nn\n", table);
    EXPECT_EQ(lastLine(run.parFiles.at("PARBALL")),
              "   1      0      99    99    99    99    99    99    99    99    99    99");
}

// The title screens are held byte for byte by the transcripts
// (tests/transcripts); here the dialogue is compared from the quota question.
std::string afterTitleScreen(const std::string& out)
{
    // Includes the line printed just before the question, so the expected texts start with it too.
    const std::string quotaQuestion = "       \n   Input the number of overs (Each)\n";
    const auto at = out.find(quotaQuestion);
    // If the question never came the whole output is returned, and the failing comparison then
    // shows what was printed instead.
    return at == std::string::npos ? out : out.substr(at);
}

// The whole dialogue is compared exactly, so a change in spacing or in the order of the questions
// fails here. Between them the cases show a fraction of a run and a target too wide for its field.
TEST(CaseFlow, WholeUninterruptedCaseOfEachProgram)
{
    struct Case {
        const MatchFormat& format;
        // A total of 249.5 gives a target of 250, where a total of 250 would give 251. In the
        // second script 21 overs are refused and asked again, and the target for 1000 runs does
        // not fit three places and prints as ***.
        const char* input;
        // Everything from the quota question to the end of the output. The typed answers are not
        // echoed, so one prompt runs straight on to the next text.
        std::string expected;
    } const cases[] = {
        {odiFormat, "\n50\nn\n249.5\nn\nn\nn\n",
         std::string() +
             "       \n"
             "   Input the number of overs (Each)\n"
             "  When the match actually starts [50,48,45 etc.]->"
             "  \n"
             "   Is there any interruption \n"
             "  while team-1 is batting (y/n)->"
             "\n\n"
             "  Total score made by Team-1 In 50  Overs->"
             "  \n"
             "   Is there any interruption \n"
             "  before team-2 Start Batting (y/n)->"
             "  \n  \n"
             "\n"
             "  The target score for Team-2 in 50 Overs &  0 Ball(s)= 250 Runs\n\n\n\n" +
             announcementLines +
             "  \n"
             "    Is there any interruption during\n"
             "   the batting of team-2 (y/n)->" +
             closingLines + anotherCasePrompt},
        {t20Format, "\n21\n20\nn\n1000\nn\nn\nn\n",
         std::string() +
             "       \n"
             "   Input the number of overs (Each)\n"
             "  When the match actually starts [20,18,15 etc.]->"
             "  \n"
             "   Maximum number of overs should not exceed 20 \n"
             "       \n"
             "   Input the number of overs (Each)\n"
             "  When the match actually starts [20,18,15 etc.]->"
             "  \n"
             "   Is there any interruption \n"
             "  while team-1 is batting (y/n)->"
             "\n\n"
             "  Total score made by Team-1 In 20  Overs->"
             "  \n"
             "   Is there any interruption \n"
             "  before team-2 Start Batting (y/n)->"
             "  \n  \n"
             "\n"
             "  The target score for Team-2 in 20 Overs &  0 Ball(s)= *** Runs\n\n\n\n" +
             announcementLines +
             "  \n"
             "    Is there any interruption during\n"
             "   the batting of team-2 (y/n)->" +
             closingLines + anotherCasePrompt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const MemoryRun run = runInMemory(c.format, c.input, linearTable());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(afterTitleScreen(run.console), c.expected);
        // The first and the last match are at the same place only if the prompt is not printed
        // twice, so a single case must not return to the title screen.
        EXPECT_EQ(run.console.find("PRESS ENTER TO CONTINUE"), run.console.rfind("PRESS ENTER TO CONTINUE"));
    }
}

// One script passes through refused answers at each kind of question. The quotas 51, 0 and -3 fail
// before 50. At the first yes or no question x, an empty line and a y after a blank are refused,
// then N is taken. Later NO and yes are taken as well, so capitals and whole words count.
TEST(CaseFlow, RefusedAnswersAndQuotasThenAnotherCase)
{
    const MemoryRun run = runInMemory(odiFormat,
                                      "\n51\n0\n-3\n50\n"
                                      "x\n\n y\nN\n250\n"
                                      "?\nn\n"
                                      "1\nNO\n"
                                      "maybe\nyes\n"
                                      "\n20\nn\n100\nn\nn\nn\n",
                                      linearTable());
    EXPECT_EQ(run.status, 0);
    // Printed four times in the expected text, once for each quota tried.
    const std::string quota = "       \n"
                              "   Input the number of overs (Each)\n"
                              "  When the match actually starts [50,48,45 etc.]->";
    const std::string atLeastOne = "  \n   Number of overs should be at least 1 \n";
    const std::string complaint = "    Incorrect selection, Please redo\n  \n";
    // The repeats are not alike. After a complaint the question on team-1's innings comes back
    // without the line of two blanks that opened it, while the questions on team-2 bring theirs
    // again. The complaint already ends with such a line, so those show it twice.
    const std::string firstCase =
        quota + "  \n   Maximum number of overs should not exceed 50 \n" + quota + atLeastOne + quota + atLeastOne +
        quota + "  \n" + "   Is there any interruption \n  while team-1 is batting (y/n)->" + complaint +
        "   Is there any interruption \n  while team-1 is batting (y/n)->" + complaint +
        "   Is there any interruption \n  while team-1 is batting (y/n)->" + complaint +
        "   Is there any interruption \n  while team-1 is batting (y/n)->"
        "\n\n  Total score made by Team-1 In 50  Overs->"
        "  \n   Is there any interruption \n  before team-2 Start Batting (y/n)->" +
        complaint + "  \n   Is there any interruption \n  before team-2 Start Batting (y/n)->" +
        "  \n  \n\n  The target score for Team-2 in 50 Overs &  0 Ball(s)= 251 Runs\n\n\n\n" + announcementLines +
        "  \n    Is there any interruption during\n   the batting of team-2 (y/n)->" + complaint +
        "  \n    Is there any interruption during\n   the batting of team-2 (y/n)->" + closingLines +
        "\n\n\n  DO YOU WANT TO TRY ANOTHER CASE (Y/N)"
        "  \n" +
        complaint + "\n\n\n  DO YOU WANT TO TRY ANOTHER CASE (Y/N)";
    // The title is taken from the run itself, as whatever came before the first quota question, so
    // that it can be looked for again at the start of the second case.
    const std::string title = run.console.substr(0, run.console.find(quota));
    EXPECT_NE(title.find("WELCOME"), std::string::npos);
    const std::string dialogue = run.console.substr(title.size());
    // Must hold before the next check, whose substr would throw if the dialogue were shorter than
    // the first case.
    ASSERT_EQ(dialogue.substr(0, firstCase.size()), firstCase);
    // The second case starts again from the title screen.
    EXPECT_EQ(dialogue.substr(firstCase.size(), title.size()), title);
    EXPECT_NE(run.console.find("  The target score for Team-2 in 20 Overs &  0 Ball(s)= 101 Runs"), std::string::npos);
    // 20 overs are 120 balls, so the file holds the second case alone and none of the 300 rows of
    // the first.
    EXPECT_EQ(lineCount(run.parFiles.at("PARBALL")), 3 + 120);
}

// A run that cannot go on must end with status 1 and one line of error text, not ask again as it
// does for a refused answer.
TEST(CaseFlow, EndOfInputOrANonNumberStopsWithAMessage)
{
    // The scripts run dry at different questions: the title screen, the quota, team-1's
    // interruption, team-1's total and, in the last, the offer of another case. The one with lots
    // gives a word where the total is read.
    for (const char* input : {"", "\n", "\n50\n", "\n50\nn\n", "\n50\nn\nlots\n", "\n50\nn\n250\nn\nn\n"}) {
        SCOPED_TRACE(input);
        const MemoryRun run = runInMemory(odiFormat, input, linearTable());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors, "");
        EXPECT_EQ(lineCount(run.errors), 1);
    }
}

// The percentages are of 50 overs even in the shorter format: 20 overs are 40 percent and 10 overs
// are 20 percent.
TEST(CaseFlow, TwentyOverQuotaReadsTheProgressCurveAtFortyPercent)
{
    // Progress 50 at 40 percent and 25 at 20 percent: 10 of 20 overs keep
    // half of the run potential, so 200 runs scale to 100 (target 101).
    const CalibrationTable table = uniformTable(
        [](int p) {
            // The two knots are the points this case depends on, and 25 / 50 gives the half.
            return throughKnots({{20, 25.0f}, {40, 50.0f}}, p);
        },
        [](int, int p) { return static_cast<float>(p); });
    const MemoryRun run = runInMemory(t20Format, "\n20\nn\n200\ny\n10\nn\nn\n", table);
    // Overs given to team-2 before it starts bring another form of the target line, without the
    // ball count. The console is added to the failure message because a bare npos would not show
    // which target was printed.
    EXPECT_NE(run.console.find("  Number of overs that team-2 gets [eg: 12] ->  \n\n"
                               "  The target score for Team-2 in 10 Overs = 101 Runs\n"),
              std::string::npos)
        << run.console;
}

}  // namespace
