// Team-1's interrupted innings: the valuation of the stoppages, the settling
// of the projection and the dialogue that takes the stoppages down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "curves/cometd.h"
#include "first_innings/first_innings_target.h"
#include "ground/stop.h"
#include "support/dialogue.h"
#include "support/swinging_table.h"
#include "support/text_count.h"

namespace {

Team1Stoppages stoppagesOf(std::initializer_list<Team1Stoppage> list)
{
    Team1Stoppages stoppages;
    for (const auto& s : list) stoppages.records[static_cast<std::size_t>(stoppages.count++)] = s;
    return stoppages;
}

Team1Stoppage stoppage(std::int32_t stopBalls, std::int32_t quotaInForce, std::int32_t wickets,
                       std::int32_t rescheduled)
{
    return recordStoppage(stopBalls, quotaInForce, wickets, rescheduled);
}

ScoringCurves curvesFor(float score, std::int32_t balls, const CalibrationTable& table)
{
    ScoringCurves curves;
    cometd(score, balls, table, curves);
    return curves;
}

TEST(FirstInningsValuation, NoBallsLostLeavesTheRunsAsTheyAre)
{
    const CalibrationTable table = smoothTable();
    const ScoringCurves curves = curvesFor(300.0f, 300, table);
    const StoppageValuation v = evaluateStoppages(curves, stoppagesOf({stoppage(120, 300, 2, 300)}), 300, 250.0f);
    EXPECT_EQ(v.team1Share, 100.0f);
    EXPECT_EQ(v.shareRatio, 1.0f);
    EXPECT_EQ(v.adjustedScore, 250.0f);
    EXPECT_EQ(v.targetRuns, 251);
}

// Straight-line progress (p at p percent) and every wicket curve `slope`
// times the percent, up to 100.
ScoringCurves straightCurves(float slope)
{
    ScoringCurves curves;
    for (int p = 0; p < curvePoints; ++p) {
        const auto at = static_cast<std::size_t>(p);
        curves.progress[at] = static_cast<float>(p);
        for (auto& column : curves.wickets) column[at] = std::min(100.0f, slope * static_cast<float>(p));
    }
    return curves;
}

TEST(FirstInningsValuation, InningsEndedAtTheStoppageIsDampedWhenTeam2sShareIsTheSmaller)
{
    // 200 runs, ended after 180 of 300 balls (60 percent) with 3 down. The
    // wicket curve reads 1.25 * 60 = 75 there: team-1 used 75 percent of its
    // innings. Team-2's 180 balls are 60 percent of the progress curve's
    // full quota: the ratio 60 / 75 = 0.8 is damped to 0.8^0.9 = 0.81805,
    // 200 runs become 163.61 and the target 164 (undamped it would be 161).
    const StoppageValuation v =
        evaluateStoppages(straightCurves(1.25f), stoppagesOf({stoppage(180, 300, 3, 180)}), 300, 200.0f);
    EXPECT_EQ(v.team1Share, 75.0f);
    EXPECT_NEAR(v.shareRatio, 0.81805f, 0.00001f);
    EXPECT_NEAR(v.adjustedScore, 163.610f, 0.001f);
    EXPECT_EQ(v.targetRuns, 164);
}

TEST(FirstInningsValuation, ARatioAboveOneIsNotDamped)
{
    // As above with wicket curves at half the percent: team-1 used 30
    // percent, team-2's share is 60, the ratio 2 stands (damped it would be
    // 2^0.9 = 1.866 and the target 374): 400 runs, target 401.
    const StoppageValuation v =
        evaluateStoppages(straightCurves(0.5f), stoppagesOf({stoppage(180, 300, 3, 180)}), 300, 200.0f);
    EXPECT_EQ(v.team1Share, 30.0f);
    EXPECT_EQ(v.shareRatio, 2.0f);
    EXPECT_EQ(v.adjustedScore, 400.0f);
    EXPECT_EQ(v.targetRuns, 401);
}

TEST(FirstInningsValuation, SecondStoppageAtTheSameBallOnlyCuts)
{
    const CalibrationTable table = smoothTable();
    const ScoringCurves curves = curvesFor(300.0f, 300, table);
    const auto one = stoppagesOf({stoppage(120, 300, 2, 240)});
    const auto two = stoppagesOf({stoppage(120, 300, 2, 240), stoppage(120, 240, 2, 200)});
    const StoppageValuation first = evaluateStoppages(curves, one, 300, 200.0f);
    const StoppageValuation second = evaluateStoppages(curves, two, 300, 200.0f);
    EXPECT_LT(second.team1Share, first.team1Share);
    EXPECT_GT(second.team1Share, 0.0f);
}

TEST(FirstInningsSettling, StopsAfter999DerivationsWhenItNeverSettles)
{
    // The projection of 12 runs swings between bands 1 and 2.
    const CalibrationTable table = swingingTable();
    ScoringCurves curves = curvesFor(300.0f, 300, table);
    const SettledTarget swinging =
        settleFirstInningsTarget(12.0f, stoppagesOf({stoppage(150, 300, 0, 150)}), 300, table, curves);
    EXPECT_EQ(swinging.derivations, 999);
    EXPECT_EQ(swinging.finalQuota, 150);

    // With nothing lost it settles at the first derivation.
    curves = curvesFor(300.0f, 300, table);
    const SettledTarget settled =
        settleFirstInningsTarget(250.0f, stoppagesOf({stoppage(120, 300, 2, 300)}), 300, table, curves);
    EXPECT_EQ(settled.derivations, 1);
    EXPECT_EQ(settled.adjustedScore, 250.0f);
    EXPECT_EQ(settled.finalQuota, 300);
}

// Each new projection is formed product first (runs * 100 / share). The two
// orders give different single-precision figures only when runs * 100 /
// share is exactly halfway between two of them, as 1.25 times a runs figure
// of 22 significant bits is; so team-1's share must be exactly 80 in a pass
// (the bands of levels 100 and 200 agree at 80 where the innings ended) and
// the projection must move on to where the progress curves of those two
// bands part. The last pass then reads team-2's share from curves derived
// for a slightly different projection, and the adjusted score moves.
TEST(FirstInningsSettling, EachNewProjectionIsFormedProductFirst)
{
    const float wicketAt50[calibrationBands] = {80.0f, 80.0f, 95.0f, 95.0f, 95.0f, 95.0f};
    const float progressAt50[calibrationBands] = {45.0f, 55.0f, 50.0f, 50.0f, 50.0f, 50.0f};
    const CalibrationTable table = tableOfBands(
        [&](int band, int p) {
            return throughKnots({{50, progressAt50[band - 1]}}, p);
        },
        [&](int band, int, int p) {
            return throughKnots({{50, wicketAt50[band - 1]}}, p);
        });
    const float runs = std::ldexp(6206467.0f, -16);  // 94.703170776367188, 22 significant bits
    ASSERT_NE(static_cast<float>(runs * 100.0 / 80.0), static_cast<float>(runs / 80.0 * 100.0));

    ScoringCurves curves = curvesFor(300.0f, 300, table);
    const SettledTarget settled =
        settleFirstInningsTarget(runs, stoppagesOf({stoppage(150, 300, 3, 150)}), 300, table, curves);
    EXPECT_EQ(settled.derivations, 9);
    EXPECT_EQ(settled.targetRuns, 59);
    // Quotient first it would be 0x1.d3e59ep+5.
    EXPECT_EQ(settled.adjustedScore, 0x1.d3e5ap+5f);
}

TEST(FirstInningsSettling, AnInningsWorthNothingStopsWithAMessage)
{
    // Wicket values of 0 at 50 percent and the innings ended there.
    const CalibrationTable table =
        uniformTable([](int p) { return static_cast<float>(p); }, [](int, int p) { return p <= 50 ? 0.0f : 100.0f; });
    ScoringCurves curves = curvesFor(300.0f, 300, table);
    EXPECT_THROW(settleFirstInningsTarget(100.0f, stoppagesOf({stoppage(150, 300, 0, 150)}), 300, table, curves),
                 StopProgram);
}

const std::string stoppageQuestion = "  Number of overs & balls completed (separated by comma)\n"
                                     "  at the time of interruption (eg. 14,0)->";
const std::string rescheduleQuestion = "   \n"
                                       "  Input the number of Overs, Balls to which the match\n"
                                       "  is rescheduled [Eg. 30,2 for 30 overs and 2 balls.]->";

TEST(FirstInningsDialogue, NoBallsLostTargetIsRunsPlusOne)
{
    const MemoryRun run = runInMemory(odiFormat, "\n50\ny\n20,0\n2\n50,0\nn\n250\n\nn\nn\nn\n", smoothTable());
    EXPECT_EQ(run.status, 0);
    const std::string expected = "  while team-1 is batting (y/n)->"
                                 "   \n   \n   \n" +
                                 stoppageQuestion + "  \n" +
                                 "  Number of wickets lost at interruption->"
                                 "   \n" +
                                 rescheduleQuestion + "  \n" +
                                 "   Is there any further interruption\n"
                                 "  while team-1 is batting[y/n] ->"
                                 "   \n"
                                 "  Input the runs made by team-1 in their scheduled quota ->"
                                 "  \n  \n  \n"
                                 "  The target score for team-2 In 50,0 Overs=   251 Runs\n"
                                 "  \n  \n"
                                 "         PRESS ENTER TO CONTINUE........\n"
                                 "  \n"
                                 "   Is there any interruption \n"
                                 "  before team-2 Start Batting (y/n)->"
                                 "  \n  \n\n"
                                 "  The target score for Team-2 in 50 Overs &  0 Ball(s)= 251 Runs\n\n\n\n";
    EXPECT_NE(run.console.find(expected), std::string::npos) << run.console;
}

TEST(FirstInningsDialogue, TargetLineShowsOversAndBallsAsTyped)
{
    const MemoryRun run = runInMemory(odiFormat, "\n50\ny\n14,8\n2\n29,8\nn\n150\n\nn\nn\nn\n", smoothTable());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.console.find("  The target score for team-2 In 29,8 Overs= "), std::string::npos) << run.console;
    EXPECT_NE(run.console.find("  The target score for Team-2 in 30 Overs &  2 Ball(s)= "), std::string::npos);
    const auto parBall = run.parFiles.at("PARBALL");
    EXPECT_EQ(lineCount(parBall), 3 + 182);
}

TEST(FirstInningsDialogue, EveryRefusal)
{
    const MemoryRun run = runInMemory(odiFormat,
                                      "\n50\ny\n"
                                      "-1,0\n51,0\n20,0\n"       // before the start, beyond the quota
                                      "10\n-1\n3\n"              // too many wickets, fewer than none
                                      "19,5\n51,0\n0,0\n40,0\n"  // before the stoppage, beyond the quota
                                      "q\n y\ny\n"               // the further question
                                      "19,0\n41,0\n25,0\n"       // before the last, beyond the new quota
                                      "2\n4\n"                   // fewer wickets than before
                                      "25,0\n"                   // the innings ends at the stoppage
                                      "120\n\nn\nn\nn\n",
                                      smoothTable());
    EXPECT_EQ(run.status, 0);
    const std::string out = run.console;
    EXPECT_EQ(occurrences(out, "  \n  \n    Incorrect entry.....Please re-do\n  \n" + stoppageQuestion), 4);
    EXPECT_EQ(occurrences(out, "   \n  \n    Incorrect entry......Please re-do\n  \n  Number of wickets lost"), 3);
    EXPECT_EQ(occurrences(out, "  \n  \n   Incorrect entry...........Please re-do\n  \n" + rescheduleQuestion), 3);
    EXPECT_EQ(occurrences(out, "  while team-1 is batting[y/n] ->   \n    Incorrect selection, Please redo\n"
                               "   Is there any further interruption\n"),
              2);
    // Cut to 25 overs at 25 overs: no further question, straight to the runs.
    EXPECT_NE(out.find("  is rescheduled [Eg. 30,2 for 30 overs and 2 balls.]->  \n"
                       "  Input the runs made by team-1"),
              std::string::npos);
    EXPECT_NE(out.find("  The target score for team-2 In 25,0 Overs= "), std::string::npos);
}

TEST(FirstInningsDialogue, AnInningsCutToNoBallsIsRefused)
{
    const MemoryRun run = runInMemory(odiFormat, "\n50\ny\n0,0\n0\n0,0\n10,0\nn\n40\n\nn\nn\nn\n", smoothTable());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.console.find("  \n  \n   An innings cut to 0 balls cannot be valued\n"
                               "   Incorrect entry...........Please re-do\n  \n"),
              std::string::npos)
        << run.console;
    EXPECT_NE(run.console.find("  The target score for team-2 In 10,0 Overs= "), std::string::npos);
}

TEST(FirstInningsDialogue, ThirtyTwoStoppagesAtMost)
{
    // After the 32nd stoppage no further one is asked for. When that stoppage
    // ends the innings (cut to the 32 overs bowled) there is nothing further
    // to refuse, so the cap is not announced.
    const struct {
        const char* name;
        const char* lastCut;
        bool capShown;
        const char* targetLine;
    } cases[] = {
        {"the innings goes on", "50,0", true, "  The target score for team-2 In 50,0 Overs=   201 Runs\n"},
        {"the 32nd stoppage ends the innings", "32,0", false, "  The target score for team-2 In 32,0 Overs= "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input = "\n50\ny\n";
        for (int i = 1; i <= 32; ++i)
            input += std::to_string(i) + ",0\n0\n" + (i < 32 ? "50,0\ny\n" : std::string(c.lastCut) + "\n");
        input += "200\n\nn\nn\nn\n";
        const MemoryRun run = runInMemory(odiFormat, input, smoothTable());
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(occurrences(run.console, "No further interruption can be entered"), c.capShown ? 1 : 0)
            << run.console;
        if (c.capShown) {
            EXPECT_NE(run.console.find("   No further interruption can be entered (32 at most)\n   \n"
                                       "  Input the runs made by team-1"),
                      std::string::npos);
        }
        EXPECT_NE(run.console.find(c.targetLine), std::string::npos) << run.console;
    }
}

}  // namespace
