// Checks of the revised-target fairness: the logistic fit, the revised
// targets taken from the programs' dialogue, the drift figures and the 2002
// table's curves.
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "competition_fairness.h"
#include "fixed_draws.h"
#include "interruption_fairness.h"
#include "logistic_model.h"
#include "progress_shape_search.h"
#include "reference_calibration.h"
#include "win_models.h"

namespace {

// Outcomes drawn in exact proportions from a known logistic law come back
// with its coefficients.
TEST(LogisticModel, RecoversTheCoefficientsItWasDrawnWith)
{
    std::vector<LogisticRow> rows;
    for (int a = -4; a <= 4; ++a) {
        for (int b = -4; b <= 4; ++b) {
            const double x1 = a / 2.0;
            const double x2 = b / 4.0;
            const double chance = 1.0 / (1.0 + std::exp(-(0.3 + 1.2 * x1 - 0.8 * x2)));
            rows.push_back({{x1, x2}, 1.0, 1000.0 * chance});
            rows.push_back({{x1, x2}, 0.0, 1000.0 * (1.0 - chance)});
        }
    }
    const LogisticModel model = LogisticModel::fit(rows);
    EXPECT_NEAR(model.coefficients()[0], 0.3, 0.01);
    EXPECT_NEAR(model.coefficients()[1], 1.2, 0.01);
    EXPECT_NEAR(model.coefficients()[2], -0.8, 0.01);
}

// A feature that separates wins from losses perfectly would send a plain
// maximum-likelihood fit to infinity; the ridge keeps it finite and ordered.
TEST(LogisticModel, SeparatedOutcomesStayFinite)
{
    std::vector<LogisticRow> rows;
    for (int i = 0; i < 200; ++i) {
        rows.push_back({{i < 100 ? -1.0 - i / 100.0 : 1.0 + i / 100.0}, i < 100 ? 0.0 : 1.0, 1.0});
    }
    const LogisticModel model = LogisticModel::fit(rows);
    EXPECT_TRUE(std::isfinite(model.coefficients()[1]));
    EXPECT_LT(model.chance({-1.0}), 0.05);
    EXPECT_GT(model.chance({1.0}), 0.95);
}

TEST(LogisticModel, NoRowsIsRefused)
{
    EXPECT_THROW(LogisticModel::fit({}), std::runtime_error);
}

// A calibration whose curves are straight lines: every band holds progress
// p and wicket value p at p percent, so the targets can be worked by hand.
std::string straightLineCalibration()
{
    std::ostringstream text;
    for (int band = 0; band < 6; ++band) {
        for (int p = 1; p <= 100; ++p) {
            text << p;
            for (int w = 0; w < 10; ++w) {
                text << ' ' << p;
            }
            text << '\n';
        }
    }
    return text.str();
}

// Targets as the programs show them, worked by hand on straight curves.
TEST(TargetCalculator, ReadsTheProgramsTargets)
{
    const TargetCalculator odi(Format::odi, straightLineCalibration());
    // 200 made; stopped after 10 overs (20 percent: par 40), cut to 40 overs:
    // 180 of the 240 balls left remain, 75 percent of the 160 outstanding.
    EXPECT_EQ(odi.chaseCut(200, 10, 2, 40), 161);
    // 200 made; team-2 given 30 overs: 60 percent of 200, plus one.
    EXPECT_EQ(odi.betweenInnings(200, 30), 121);
    // 150 made when the innings ended at 30 overs: worth 60 percent of a
    // full innings, as are 30 overs for team-2.
    EXPECT_EQ(odi.firstInningsEnded(150, 30, 3), 151);

    const TargetCalculator t20(Format::t20, straightLineCalibration());
    // 150 made; stopped at 5 overs (25 percent: par 37.5), cut to 15 overs:
    // two thirds of the 112.5 outstanding.
    EXPECT_EQ(t20.chaseCut(150, 5, 1, 15), 113);
    EXPECT_EQ(t20.betweenInnings(150, 10), 76);  // (60 / 120 balls) of 150, plus one
}

// A target too wide for its field is shown as asterisks: no figure.
TEST(TargetCalculator, AnUnreadableTargetIsNone)
{
    const TargetCalculator odi(Format::odi, straightLineCalibration());
    EXPECT_EQ(odi.betweenInnings(5000, 50), -1);
}

VirtualInterruption caseOf(const std::string& match, double before, double after)
{
    VirtualInterruption c;
    c.matchId = match;
    c.before = before;
    c.after = after;
    return c;
}

std::vector<const VirtualInterruption*> pointersTo(const std::vector<VirtualInterruption>& cases)
{
    std::vector<const VirtualInterruption*> all;
    for (const VirtualInterruption& c : cases) {
        all.push_back(&c);
    }
    return all;
}

TEST(DriftFigures, MeansAndShareMovedFar)
{
    const std::vector<VirtualInterruption> cases{caseOf("a", 0.5, 0.6), caseOf("a", 0.5, 0.48), caseOf("b", 0.4, 0.34),
                                                 caseOf("c", 0.7, 0.7)};
    const DriftFigures f = driftFigures(pointersTo(cases));
    EXPECT_EQ(f.cases, 4);
    EXPECT_EQ(f.matches, 3);
    EXPECT_NEAR(f.meanDp, (0.1 - 0.02 - 0.06 + 0.0) / 4, 1e-12);
    EXPECT_NEAR(f.meanAbsDp, (0.1 + 0.02 + 0.06) / 4, 1e-12);
    EXPECT_DOUBLE_EQ(f.shareOver5, 0.5);
    // The bootstrap over the three matches: of the 27 equally likely draws
    // of three matches with replacement (a counting twice), the mean dP has
    // a spread of 0.02518 (worked out over all 27); 400 draws come within a
    // tenth of it.
    EXPECT_NEAR(f.meanDpStdError, 0.02518, 0.0025);
}

// The bootstrap's draws: the same seed gives the same recorded sequence on
// every run and machine, another seed another sequence, and every draw is
// in range.
TEST(FixedDraws, ASeedGivesItsOwnRecordedSequence)
{
    struct Case {
        std::uint64_t seed;
        std::array<std::size_t, 6> firstOfTen;
    };
    for (const Case& c :
         {Case{0x2545F4914F6CDD1Dull, {5, 5, 9, 1, 6, 4}}, Case{0x9E3779B97F4A7C15ull, {4, 8, 9, 3, 6, 7}}}) {
        SCOPED_TRACE(c.seed);
        FixedDraws draws(c.seed);
        for (std::size_t expected : c.firstOfTen) {
            EXPECT_EQ(draws.below(10), expected);
        }
        for (int i = 0; i < 1000; ++i) {
            EXPECT_LT(draws.below(7), 7u);
        }
    }
}

// Every match moved alike: the bootstrap over matches finds no spread.
TEST(DriftFigures, NoSpreadWhenEveryMatchMovesAlike)
{
    const std::vector<VirtualInterruption> cases{caseOf("a", 0.5, 0.53), caseOf("b", 0.2, 0.23),
                                                 caseOf("c", 0.6, 0.63)};
    EXPECT_NEAR(driftFigures(pointersTo(cases)).meanDpStdError, 0.0, 1e-6);
}

// The gap in mean |dP| between two sets put into the same matches: the
// matches are drawn with both sets' cases, so a gap that is the same in
// every match has no spread however much the matches differ, and one that
// differs from match to match has the spread of its own draws.
TEST(AbsDpGap, PairedByMatch)
{
    const std::vector<VirtualInterruption> ours{caseOf("a", 0.5, 0.6), caseOf("b", 0.5, 0.2), caseOf("c", 0.4, 0.42)};
    const std::vector<VirtualInterruption> steady{caseOf("a", 0.5, 0.58), caseOf("b", 0.5, 0.22),
                                                  caseOf("c", 0.4, 0.4)};
    AbsDpGap g = absDpGap(pointersTo(ours), pointersTo(steady));
    EXPECT_NEAR(g.gap, 0.02, 1e-12);
    EXPECT_NEAR(g.stdError, 0.0, 1e-6);

    // Two matches, gaps 0.05 and 0.01: of the four equally likely draws the
    // gap is 0.05, 0.01, 0.03 and 0.03, a spread of 0.01414.
    const std::vector<VirtualInterruption> two{caseOf("a", 0.5, 0.6), caseOf("b", 0.5, 0.48)};
    const std::vector<VirtualInterruption> twoReference{caseOf("a", 0.5, 0.55), caseOf("b", 0.5, 0.49)};
    g = absDpGap(pointersTo(two), pointersTo(twoReference));
    EXPECT_NEAR(g.gap, 0.03, 1e-12);
    EXPECT_NEAR(g.stdError, 0.01414, 0.0015);
}

// A resource table falling straight from 100 at 50 overs left: progress is
// the share of 300 balls, wicket values the share of the format's quota used.
TEST(Table2002Calibration, FollowsTheTable)
{
    ResourceTable2002 table{};
    for (int u = 0; u <= 50; ++u) {
        for (int w = 0; w < 10; ++w) {
            table[u][w] = 2.0 * u;
        }
    }
    for (Format format : {Format::odi, Format::t20}) {
        std::istringstream text(table2002CalibrationText(table, format));
        std::string line;
        for (int row = 1; row <= 50; ++row) {
            std::getline(text, line);
        }
        double progress = 0.0;
        double wicket = 0.0;
        std::istringstream(line) >> progress >> wicket;
        EXPECT_DOUBLE_EQ(progress, 50.0);  // 150 of 300 balls
        EXPECT_DOUBLE_EQ(wicket, 50.0);    // half the quota used
    }
}

TEST(WinModels, ATiedMatchIsHalfAWin)
{
    Match match;
    match.tie = true;
    EXPECT_DOUBLE_EQ(chaseOutcome(match), 0.5);
    match.tie = false;
    match.secondWon = -1;
    EXPECT_LT(chaseOutcome(match), 0.0);
}

// The figures of each kind from the cases, and the search's score: the kind
// furthest behind the 2002 table's decides, the others count a tenth, a
// lean beyond 2 points costs 0.1 a point, and a rough shape costs its
// squared steps.
TEST(ProgressShapeScore, TheKindFurthestBehindDecides)
{
    std::vector<VirtualInterruption> cases(4);
    cases[0].kind = InterruptionKind::chaseCut;
    cases[0].after = 0.03;
    cases[1].kind = InterruptionKind::chaseCut;
    cases[1].after = -0.01;
    cases[2].kind = InterruptionKind::betweenInnings;
    cases[2].after = 0.02;
    cases[3].kind = InterruptionKind::firstInningsEnded;
    cases[3].after = -0.04;
    const KindFigures ours = kindFigures(cases);
    EXPECT_DOUBLE_EQ(ours.meanDp[0], 0.01);
    EXPECT_DOUBLE_EQ(ours.meanAbsDp[0], 0.02);
    EXPECT_DOUBLE_EQ(ours.meanAbsDp[2], 0.04);

    KindFigures table2002;
    table2002.meanAbsDp = {0.02, 0.04, 0.02};
    std::array<double, progressShapePoints> flat{};
    flat.fill(0.6);
    // Ratios 1, 0.5 and 2: the worst is 2; the last kind leans 4 points, 2
    // beyond the allowance.
    EXPECT_NEAR(shapeScore(ours, table2002, flat), 2.0 + 0.1 * 3.5 / 3.0 + 10.0 * 0.02, 1e-12);
    std::array<double, progressShapePoints> stepped = flat;
    stepped[4] = 0.7;
    EXPECT_NEAR(shapeScore(ours, table2002, stepped) - shapeScore(ours, table2002, flat), 2 * 0.01, 1e-12);
}

}  // namespace

namespace {

// The chases of 300 matches, one state each, whose side batting second
// wins at par with chance `onPar`, a run above par counting for more.
std::vector<ChaseState> chasesWinningAtPar(double onPar)
{
    std::vector<ChaseState> states;
    for (int m = 0; m < 300; ++m) {
        ChaseState s;
        s.match = m;
        s.over = 10;
        s.firstTotal = 160;
        s.par = 80;
        s.wicketsLost = m % 10;
        const int margin = m % 21 - 10;
        s.score = s.par + margin;
        const double chance = 1.0 / (1.0 + std::exp(-(std::log(onPar / (1.0 - onPar)) + 0.3 * margin)));
        // A fixed scatter in place of random draws: the same states every run.
        s.outcome = ((m * 7919) % 1000) / 1000.0 < chance ? 1.0 : 0.0;
        states.push_back(s);
    }
    return states;
}

NamedCases casesMoving(const std::string& name, double move)
{
    NamedCases set{name, {}};
    for (int m = 0; m < 50; ++m) {
        VirtualInterruption c;
        c.matchId = std::to_string(m);
        c.before = 0.5;
        c.after = 0.5 + move;
        set.cases.push_back(c);
    }
    return set;
}

CompetitionStudy studyOf(double pooledOnPar, double ownOnPar, double ownMove)
{
    CompetitionStudy study;
    study.format = Format::t20;
    study.files = {"pooled", "own, pool 300"};
    study.poolWeights = {300};
    for (CompetitionSplit* split : {&study.later, &study.folds}) {
        split->states = {chasesWinningAtPar(pooledOnPar), chasesWinningAtPar(ownOnPar)};
        split->cases = {casesMoving("pooled", 0.03), casesMoving("own", ownMove)};
    }
    return study;
}

}  // namespace

// A competition is handed its own file only when its on-par chances are
// nearer even than the pooled file's and its revised targets move team-2's
// chance no further.
TEST(CompetitionVerdict, TheOwnFileOnlyWhenItMeasuresBetter)
{
    EXPECT_EQ(competitionVerdict(studyOf(0.7, 0.5, 0.03), Players::men).best, 0);
    EXPECT_EQ(competitionVerdict(studyOf(0.5, 0.7, 0.03), Players::men).best, -1) << "par further from even";
    const CompetitionVerdict worseTargets = competitionVerdict(studyOf(0.7, 0.5, 0.08), Players::men);
    EXPECT_EQ(worseTargets.best, -1) << "revised targets further from even";
    EXPECT_NE(worseTargets.reason.find("the pooled file serves this competition"), std::string::npos);
}
