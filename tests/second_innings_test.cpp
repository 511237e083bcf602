// Interruptions before and during team-2's innings, on curves crafted so the
// figures can be worked out by hand.
#include <gtest/gtest.h>

#include "ground/stop.h"
#include "second_innings/anchored_par.h"
#include "second_innings/between_innings_target.h"
#include "second_innings/revised_target.h"
#include "support/dialogue.h"
#include "support/text_count.h"

namespace {

// ProgressCurve: 62 at 50, 85 at 80, 100 at 100. Wicket column 3: 55 at 60;
// every other column a straight line; all reach 100 at 100.
const CalibrationTable& workedExampleTable()
{
    static const CalibrationTable table = uniformTable(
        [](int p) {
            return throughKnots({{50, 62.0f}, {80, 85.0f}}, p);
        },
        [](int w, int p) {
            return w == 3 ? throughKnots({{60, 55.0f}}, p) : static_cast<float>(p);
        });
    return table;
}

const std::string uninterruptedStart = "\n50\nn\n250\n";
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(InterruptionBetweenInnings, FortyOversOf250Need213)
{
    const MemoryRun run = runInMemory(odiFormat, uninterruptedStart + "y\n40\nn\nn\n", workedExampleTable());
    EXPECT_EQ(run.status, 0);
    const std::string expected = "  \n"
                                 "   Is there any interruption \n"
                                 "  before team-2 Start Batting (y/n)->"
                                 "  \n"
                                 "  Number of overs that team-2 gets [eg: 32] ->"
                                 "  \n"
                                 "\n"
                                 "  The target score for Team-2 in 40 Overs = 213 Runs\n\n\n\n" +
                                 announcementLines;
    EXPECT_NE(run.console.find(expected), std::string::npos) << run.console;
    EXPECT_EQ(linesOf(run.parFiles.at("PARBALL")).size(), 3u + 240u);
    // Plain par of 212.5 at the end of 40 overs: 212 in every column.
    EXPECT_EQ(linesOf(run.parFiles.at("PARBALL")).back(),
              "  40      0     212   212   212   212   212   212   212   212   212   212");
}

TEST(InterruptionBetweenInnings, RefusalsAndZeroOvers)
{
    const MemoryRun run = runInMemory(odiFormat, uninterruptedStart + "y\n51\n-1\n0\nn\nn\n", workedExampleTable());
    EXPECT_EQ(run.status, 0);
    const std::string refusal = "  \n"
                                "    Incorrect entry.....Please re-do\n"
                                "  \n";
    const std::string expected = "  Number of overs that team-2 gets [eg: 32] ->" + refusal +
                                 "  \n  Number of overs that team-2 gets [eg: 32] ->" + refusal +
                                 "  \n  Number of overs that team-2 gets [eg: 32] ->"
                                 "  \n\n  The target score for Team-2 in  0 Overs =   1 Runs\n\n\n\n" +
                                 announcementLines;
    EXPECT_NE(run.console.find(expected), std::string::npos) << run.console;
}

const std::string stoppageAt30For3 = "   \n"
                                     "   Number of overs & balls completed (separated by comma)\n"
                                     "  at the time of interruption [eg. 10,3]->"
                                     "   \n"
                                     "  Number of wickets lost at interruption->";
const std::string rescheduleQuestion = "   Input the total number of overs,balls to which the match is rescheduled.\n"
                                       "  [Input 38,0 for 38 overs; 25,2 for 25 overs & 2 balls] ->";
const std::string penaltyQuestion = "  \n"
                                    "   Input TOTAL penalty runs SO FAR awarded to TEAM-1\n"
                                    "  while team-2 is batting (0,5,10.......)->"
                                    "   \n";

TEST(InterruptionDuringChase, StoppageAt30Overs3DownRescheduledTo40WithPenalty5)
{
    const MemoryRun run =
        runInMemory(odiFormat, uninterruptedStart + "n\ny\n30,0\n3\n40,0\n5\nn\nn\n", workedExampleTable());
    EXPECT_EQ(run.status, 0);
    const std::string expected = "   the batting of team-2 (y/n)->"
                                 "  \n" +
                                 stoppageAt30For3 + "  \n" + rescheduleQuestion + "  \n" + penaltyQuestion +
                                 "  \n"
                                 "  The target score for team-2 In 40,0 Overs= 213 Runs\n"
                                 " \n"
                                 "   Is there any further interruption\n"
                                 "  while team-2 is batting (y/n)->"
                                 " \n" +
                                 announcementLines + " \n  \n" + closingLines + anotherCasePrompt;
    EXPECT_NE(run.console.find(expected), std::string::npos) << run.console;

    const auto parBall = linesOf(run.parFiles.at("PARBALL"));
    ASSERT_EQ(parBall.size(), 3u + 61u);
    EXPECT_EQ(parBall[0], " Overs    Balls              Par Scores corresponding to wickets");
    EXPECT_EQ(parBall[3].substr(0, 13 + 24), "  30      0       0     0     0   142");
    EXPECT_EQ(parBall.back(), "  40      0       0     0     0   212   212   212   212   212   212   212");
    const auto parOver = linesOf(run.parFiles.at("PAROVER"));
    ASSERT_EQ(parOver.size(), 3u + 11u);
    EXPECT_EQ(parOver[3].substr(0, 4), "  30");
    EXPECT_EQ(parOver.back().substr(0, 4), "  40");
}

struct ResultCase {
    const char* actual;
    const char* declaration;
};

TEST(ResultOfShortenedChase, ParAtTheStoppagePlusPenalty)
{
    const ResultCase cases[] = {
        {"140", "  Team-1 wins by   2 Run(s)\n"}, {"142", " Score of team-2 is equal to the Parscore; IT IS A TIE\n"},
        {"150", "  Team-2 wins by   8 Run(s)\n"}, {"143", "  Team-2 wins by   1 Run(s)\n"},
        {"141", "  Team-1 wins by   1 Run(s)\n"}, {"2000", "  Team-2 wins by *** Run(s)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actual);
        const MemoryRun run = runInMemory(
            odiFormat, uninterruptedStart + "n\ny\n30,0\n3\n30,0\n5\n" + c.actual + "\nn\n", workedExampleTable());
        EXPECT_EQ(run.status, 0);
        const std::string expected = "  The target score for team-2 In 30,0 Overs= 143 Runs\n"
                                     " \n"
                                     " \n"  // after the tables, which are not announced
                                     "  \n"
                                     "  INPUT THE ACTUAL SCORE OF TEAM-2->"
                                     "  \n" +
                                     std::string(c.declaration) + closingLines + anotherCasePrompt;
        EXPECT_NE(run.console.find(expected), std::string::npos) << run.console;
        // Rows from over 30 ball 0 to the end of the 300-ball quota; the
        // columns below 3 wickets keep the first tables' plain par (150),
        // the others are the plain par plus the penalty.
        const auto parBall = linesOf(run.parFiles.at("PARBALL"));
        ASSERT_EQ(parBall.size(), 3u + 121u);
        EXPECT_EQ(parBall[3], "  30      0     150   150   150   142   155   155   155   155   155   155");
    }
}

TEST(InterruptionDuringChase, TwoStoppagesCompound)
{
    // First: 30 overs, 3 down, cut to 40 overs, penalty 5 (as above). Then
    // 35 overs, 3 down, cut to 38 overs, penalty total still 5.
    const MemoryRun run = runInMemory(
        odiFormat, uninterruptedStart + "n\ny\n30,0\n3\n40,0\n5\ny\n35,0\n3\n38,0\n5\nn\nn\n", workedExampleTable());
    EXPECT_EQ(run.status, 0);
    // After the carry-over: quota 240, par total 207.25, anchor 137.5 runs at
    // 71.875 percent (column 3 at 75 percent). At 210 balls (87.5 percent):
    // column 3 reads 55 + 45 * 27.5 / 40 = 85.9375, so the par there is
    // 137.5 + 69.75 * (85.9375 - 71.875) / 28.125 = 172.375.
    EXPECT_NE(run.console.find("  The target score for team-2 In 38,0 Overs= "), std::string::npos) << run.console;
    const auto parBall = linesOf(run.parFiles.at("PARBALL"));
    ASSERT_EQ(parBall.size(), 3u + 19u);                                           // 210 to 228 balls
    EXPECT_EQ(parBall[3].substr(0, 37), "  35      0       0     0     0   177");  // 172.375 + 5
}

TEST(InterruptionDuringChase, EveryRefusal)
{
    const MemoryRun run =
        runInMemory(odiFormat,
                    uninterruptedStart + "n\ny\n"
                                         "51,0\n-1,5\n30,0\n"  // beyond the quota, before the start
                                         "10\n-1\n3\n"         // 10 wickets, fewer than none
                                         "51,0\n29,5\n40,0\n5\n"
                                         "x\ny\n"              // the further question
                                         "29,0\n31,0\n2\n3\n"  // before the last stoppage, fewer wickets
                                         "40,1\n35,0\n5\nn\nn\n",
                    workedExampleTable());
    EXPECT_EQ(run.status, 0);
    const std::string stoppageRefusal = "  \n    Incorrect entry......Please re-do\n  \n";
    const std::string rescheduleRefusal = "  \n     Incorrect entry........Please re-do\n  \n";
    const std::string out = run.console;
    EXPECT_EQ(occurrences(out, stoppageRefusal), 6);
    EXPECT_EQ(occurrences(out, rescheduleRefusal), 3);
    EXPECT_NE(out.find("  while team-2 is batting (y/n)-> \n    Incorrect selection, Please re-do\n  \n"
                       "   Is there any further interruption\n"),
              std::string::npos)
        << out;
}

TEST(InterruptionDuringChase, StoppageAtTheLastBallAsksThePenaltyOnce)
{
    const MemoryRun run =
        runInMemory(odiFormat, uninterruptedStart + "n\ny\n50,0\n4\n7\n200\nn\n", workedExampleTable());
    EXPECT_EQ(run.status, 0);
    // Par at the end is 250 for every column, plus 7 penalty runs.
    const std::string expected = "  Number of wickets lost at interruption->" + penaltyQuestion +
                                 "  \n"
                                 "  The target score for team-2 In 50,0 Overs= 258 Runs\n"
                                 " \n"
                                 " \n"
                                 "  \n"
                                 "  INPUT THE ACTUAL SCORE OF TEAM-2->"
                                 "  \n"
                                 "  Team-1 wins by  57 Run(s)\n";
    EXPECT_NE(run.console.find(expected), std::string::npos) << run.console;
    const auto parOver = linesOf(run.parFiles.at("PAROVER"));
    ASSERT_EQ(parOver.size(), 4u);
    EXPECT_EQ(parOver[3], "  50      0     250   250   250   250   257   257   257   257   257   257");
}

TEST(InterruptionDuringChase, LaterStoppageAtTheLastBallGoesStraightToTheResult)
{
    const std::map<std::string, std::string> untouched;
    const MemoryRun run = runInMemory(odiFormat, uninterruptedStart + "n\ny\n30,0\n3\n40,0\n5\ny\n40,0\n4\nn\n190\nn\n",
                                      workedExampleTable());
    EXPECT_EQ(run.status, 0);
    // The tables of the case stand: PARBALL still ends at over 50.
    EXPECT_EQ(linesOf(run.parFiles.at("PARBALL")).back().substr(0, 4), "  50");
    EXPECT_NE(run.console.find("  The target score for team-2 In 40,0 Overs= "), std::string::npos);
    EXPECT_NE(run.console.find("   Is there any further interruption\n  while team-2 is batting (y/n)-> \n  \n"
                               "  INPUT THE ACTUAL SCORE OF TEAM-2->"),
              std::string::npos)
        << run.console;
}

}  // namespace

namespace {

// Progress and every wicket curve a straight line: p at p percent.
ScoringCurves straightLineCurves()
{
    ScoringCurves curves;
    for (int p = 0; p < curvePoints; ++p) {
        const auto at = static_cast<std::size_t>(p);
        curves.progress[at] = static_cast<float>(p);
        for (auto& column : curves.wickets) column[at] = static_cast<float>(p);
    }
    return curves;
}

TEST(BetweenInningsArithmetic, TheRunsShrinkWithTheRunPotentialLost)
{
    const ScoringCurves curves = straightLineCurves();
    struct Case {
        const char* name;
        std::int32_t quotaBalls, ballsGiven;
        float parTotal;
        float quotaProgress, ratio, reduced;
        std::int32_t target;
    } const cases[] = {
        // 300 balls read the curve at 100, 240 at 80: 250 * 0.8 = 200.
        {"50 overs cut to 40", 300, 240, 250.0f, 100.0f, 0.8f, 200.0f, 201},
        // 120 balls are 40 percent of a 300-ball innings, 90 are 30.
        {"20 overs cut to 15", 120, 90, 160.0f, 40.0f, 0.75f, 120.0f, 121},
        // No overs: nothing to chase, a target of 1.
        {"no overs given", 300, 0, 250.0f, 100.0f, 0.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float quotaProgress = progressOfQuota(curves.progress, c.quotaBalls);
        EXPECT_EQ(quotaProgress, c.quotaProgress);
        const float ratio = resourceRatioOfBallsGiven(curves.progress, c.ballsGiven, quotaProgress);
        EXPECT_EQ(ratio, c.ratio);
        const BetweenInningsTarget reduced = reducedTarget(c.parTotal, ratio);
        EXPECT_EQ(reduced.reducedParTotal, c.reduced);
        EXPECT_EQ(reduced.target, c.target);
    }
}

TEST(ChaseArithmetic, StoppageRescheduledWithPenaltyRuns)
{
    // 250 to chase in 300 balls, stopped after 120 with 2 down: par there is
    // 250 * 40 percent = 100, so 150 runs are outstanding. Rescheduled to
    // 240 balls: the 120 to come are 66.67 percent of the 180 a 300-ball
    // innings had left, so 150 * 0.6667 = 99.99999 runs to come in single
    // precision, 200 in all (the sum rounds to 200) and with 5 penalty runs
    // a target of 206.
    const ScoringCurves curves = straightLineCurves();
    const ParRule rule{300, 250.0f, 0.0f, 0.0f};
    const ChaseAtStoppage at = chaseAtStoppage(curves.wickets, rule, 120, 2);
    EXPECT_EQ(at.parAtStop, 100.0f);
    EXPECT_EQ(at.runsOutstanding, 150.0f);
    const RevisedChaseTarget revised = reviseChaseTarget(curves.progress, rule, at, 120, 120, 5);
    EXPECT_NEAR(revised.revisedRemainder, 100.0f, 0.0001f);
    EXPECT_LT(revised.revisedRemainder, 100.0f);
    EXPECT_EQ(revised.revisedParTotal, 200.0f);
    EXPECT_EQ(revised.revisedTarget, 206);

    // The rule carried over: par runs on from 100 at the stoppage, which is
    // 50 percent of the new 240-ball quota, to 200 at its end.
    const ParRule next = carryOverRule(curves.wickets, at, revised, 120, 2, 240);
    EXPECT_EQ(next.quotaBalls, 240);
    EXPECT_EQ(next.parTotal, 200.0f);
    EXPECT_EQ(next.anchorRuns, 100.0f);
    EXPECT_EQ(next.anchorPercent, 50.0f);
    // Three quarters of the way from the anchor: 100 + 100 * 0.5 = 150.
    EXPECT_EQ(anchoredPar(next, curves.wickets, 180, 2), 150.0);
}

TEST(ChaseArithmetic, StoppedAtTheLastBallTheParAtTheStoppageStands)
{
    // Stopped after all 300 balls with 4 down: par is the whole 250, no
    // balls follow whatever was entered before, and 10 penalty runs make 261.
    const ScoringCurves curves = straightLineCurves();
    const ParRule rule{300, 250.0f, 0.0f, 0.0f};
    const ChaseAtStoppage at = chaseAtStoppage(curves.wickets, rule, 300, 4);
    EXPECT_EQ(at.runsOutstanding, 0.0f);
    const RevisedChaseTarget revised = reviseChaseTarget(curves.progress, rule, at, 300, 60, 10);
    EXPECT_EQ(revised.revisedRemainder, 0.0f);
    EXPECT_EQ(revised.revisedParTotal, 250.0f);
    EXPECT_EQ(revised.revisedTarget, 261);
}

TEST(ChaseArithmetic, FiguresBeyondSinglePrecisionStop)
{
    // Every ball still to come, so the runs outstanding stand whole: 3e38
    // of them on a par of 3e38 at the stoppage make 6e38, beyond single
    // precision; so does twice 3e38 between the innings.
    const ScoringCurves curves = straightLineCurves();
    const ParRule rule{300, 3.0e38f, 0.0f, 0.0f};
    const ChaseAtStoppage at{3.0e38f, 3.0e38f};
    EXPECT_THROW(reviseChaseTarget(curves.progress, rule, at, 150, 150, 0), StopProgram);
    EXPECT_THROW(reducedTarget(3.0e38f, 2.0f), StopProgram);
}

}  // namespace
