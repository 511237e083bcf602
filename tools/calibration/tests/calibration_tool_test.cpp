// Checks of the calibration tool and of the shipped calibration files.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calibration_file.h"
#include "calibration_fit.h"
#include "csv_table.h"
#include "evaluation.h"
#include "further_runs.h"
#include "match_data.h"
#include "par_source.h"
#include "scoring_model.h"
#include "scratch_folder.h"
#include "shipped_files.h"
#include "win_models.h"

#include "curves/calibration_table.h"

namespace {

using Rows = std::array<std::array<double, 11>, 600>;

// The shipped file as the programs read it, through their own reader.
Rows shippedRows(Format format)
{
    const std::string path = shippedPath(format);
    std::istringstream in(readFile(path));
    const CalibrationTable table = readCalibrationTable(in, path);
    Rows rows{};
    for (std::size_t r = 0; r < 600; ++r) {
        for (std::size_t c = 0; c < 11; ++c) {
            rows[r][c] = table.rows[r][c];
        }
    }
    return rows;
}

double value(const Rows& rows, int band, int percent, int column)
{
    if (percent == 0) {
        return 0.0;
    }
    return rows[static_cast<std::size_t>(100 * (band - 1) + percent - 1)][static_cast<std::size_t>(column)];
}

class ShippedFile : public ::testing::TestWithParam<Format> {};

TEST_P(ShippedFile, HasTheLayoutTheProgramsRead)
{
    const std::string text = readFile(shippedPath(GetParam()));
    ASSERT_FALSE(text.empty()) << shippedPath(GetParam());
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        std::istringstream fields(line);
        std::string field;
        int numbers = 0;
        while (fields >> field) {
            ++numbers;
            // Plain decimal, four decimals, no sign or exponent.
            ASSERT_EQ(field.size() - field.find('.'), 5u) << "line " << count << ": " << field;
            ASSERT_EQ(field.find_first_not_of("0123456789."), std::string::npos) << field;
        }
        ASSERT_EQ(numbers, 11) << "line " << count;
    }
    EXPECT_EQ(count, 600);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NO_THROW(shippedRows(GetParam()));
}

TEST_P(ShippedFile, CurvesAreValidParCurves)
{
    const Rows rows = shippedRows(GetParam());
    const double fullPercent = GetParam() == Format::odi ? 100.0 : 40.0;
    for (int band = 1; band <= 6; ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        // Progress: rising from 0 to 100, a full innings of the format at
        // its own percent (100 for 50 overs, 40 for 20 overs).
        for (int p = 1; p <= 100; ++p) {
            EXPECT_GT(value(rows, band, p, 0), value(rows, band, p - 1, 0)) << "p " << p;
        }
        EXPECT_DOUBLE_EQ(value(rows, band, 100, 0), 100.0);
        EXPECT_DOUBLE_EQ(value(rows, band, static_cast<int>(fullPercent), 0), fullPercent);
        for (int w = 0; w < 10; ++w) {
            for (int p = 1; p <= 100; ++p) {
                const double v = value(rows, band, p, 1 + w);
                EXPECT_GE(v, value(rows, band, p - 1, 1 + w)) << "w " << w << " p " << p;
                EXPECT_GE(v, 0.0);
                EXPECT_LE(v, 100.0);
                if (w > 0) {
                    EXPECT_GE(v, value(rows, band, p, w)) << "w " << w << " p " << p;
                }
            }
            EXPECT_DOUBLE_EQ(value(rows, band, 100, 1 + w), 100.0) << "w " << w;
        }
    }
    for (int p = 1; p <= 100; ++p) {
        EXPECT_GT(value(rows, 4, p, 0), 0.0) << "band 4 progress must be positive, p " << p;
    }
}

// Neighbouring levels give neighbouring pars. The bands of low and high
// levels differ by design (a chase of a low total is played in conditions
// better than the total alone suggests), so the check is made on the par in
// runs, through the programs' own derivation: one run more on team-1's
// total never lowers a par and raises none by more than one and a half
// runs. Over the long last interval (500 to 1800) no value moves by more
// than 2.2 per 100 runs of level (the faster reveal of the chase's
// conditions moves the early pars of a high total a little more; the sweep
// of every state's target, directions_test.cpp, checks what that leads to).
TEST_P(ShippedFile, ParsChangeSmoothlyWithTheTotal)
{
    const FormatInfo& info = formatInfo(GetParam());
    ParSource pars(shippedPath(GetParam()));
    const int highest = GetParam() == Format::odi ? 600 : 260;
    std::array<std::array<double, 101>, wicketStates> previous{};
    for (int total = 20; total <= highest; ++total) {
        pars.derive(static_cast<float>(total), info.quotaBalls);
        for (int w = 0; w < wicketStates; ++w) {
            for (int p = 1; p <= 100; ++p) {
                const double par =
                    total * static_cast<double>(pars.wicketCurve(w)[static_cast<std::size_t>(p)]) / 100.0;
                if (total > 20) {
                    const double step = par - previous[w][p];
                    EXPECT_GE(step, -1e-3) << "total " << total << " w " << w << " p " << p;
                    EXPECT_LE(step, 1.5) << "total " << total << " w " << w << " p " << p;
                }
                previous[w][p] = par;
            }
        }
    }
    const Rows rows = shippedRows(GetParam());
    // Per 100 runs of level between the last two bands.
    const double hundredsBetween = (bandLevels[calibrationBands - 1] - bandLevels[calibrationBands - 2]) / 100.0;
    for (int p = 1; p <= 100; ++p) {
        for (int c = 0; c < 11; ++c) {
            const double lastStep =
                std::fabs(value(rows, calibrationBands, p, c) - value(rows, calibrationBands - 1, p, c)) /
                hundredsBetween;
            EXPECT_LE(lastStep, 2.2) << "p " << p << " column " << c;
        }
    }
}

// Par scores read through the programs' arithmetic: the whole total at the
// last ball, more with more wickets down, nothing at the first ball.
TEST_P(ShippedFile, ParScoresBehave)
{
    const FormatInfo& info = formatInfo(GetParam());
    ParSource pars(shippedPath(GetParam()));
    for (float total : {60.0f, 150.0f, 250.0f, 420.0f}) {
        pars.derive(total, info.quotaBalls);
        // Every derived curve starts at 0 (the file has no 0-percent record).
        EXPECT_EQ(pars.progress()[0], 0.0f);
        for (int w = 0; w < 10; ++w) {
            EXPECT_EQ(pars.wicketCurve(w)[0], 0.0f);
            EXPECT_EQ(pars.par(info.quotaBalls, info.quotaBalls, w, total), static_cast<int>(total));
        }
        const int half = info.quotaBalls / 2;
        for (int w = 1; w < 10; ++w) {
            EXPECT_GE(pars.par(half, info.quotaBalls, w, total), pars.par(half, info.quotaBalls, w - 1, total));
        }
        EXPECT_LT(pars.par(half, info.quotaBalls, 0, total), pars.par(half, info.quotaBalls, 9, total));
    }
}

INSTANTIATE_TEST_SUITE_P(BothFormats, ShippedFile, ::testing::Values(Format::odi, Format::t20),
                         [](const ::testing::TestParamInfo<Format>& test) {
                             return std::string(formatInfo(test.param).tag);
                         });

TEST(Values, AreRoundedHalfAwayFromZeroToFourDecimals)
{
    EXPECT_EQ(formatValue(0.0), "0.0000");
    EXPECT_EQ(formatValue(100.0), "100.0000");
    EXPECT_EQ(formatValue(1.03125), "1.0313");  // exactly half way in binary too
    EXPECT_EQ(formatValue(-1.03125), "-1.0313");
    EXPECT_EQ(formatValue(3.14159265), "3.1416");
    EXPECT_EQ(formatValue(0.00004), "0.0000");
}

TEST(LegalBalls, FoldsWidesAndNoBallsIntoTheNextLegalBall)
{
    std::vector<Delivery> deliveries;
    // Over 0: wide (1), dot, four, wicket, single, dot, two.
    deliveries.push_back({0, 0, 1, 0, 1, 0});
    deliveries.push_back({0, 1, 0, 0, 1, 0});
    deliveries.push_back({0, 1, 4, 0, 5, 0});
    deliveries.push_back({0, 1, 0, 1, 5, 1});
    deliveries.push_back({0, 1, 1, 0, 6, 1});
    deliveries.push_back({0, 1, 0, 0, 6, 1});
    deliveries.push_back({0, 1, 2, 0, 8, 1});
    // Over 1 has a miscounted seventh legal ball; over 2 starts at 12 bowled.
    for (int i = 0; i < 7; ++i) {
        deliveries.push_back({1, 1, 1, 0, static_cast<std::int16_t>(9 + i), 1});
    }
    deliveries.push_back({2, 1, 6, 0, 22, 1});
    const std::vector<BallRecord> balls = legalBalls(deliveries, 120);
    ASSERT_EQ(balls.size(), 14u);
    EXPECT_EQ(balls[0].ballsLeft, 120);
    EXPECT_EQ(balls[0].runs, 1);  // the wide's run
    EXPECT_EQ(balls[2].wickets, 1);
    EXPECT_EQ(balls[2].wicketsLost, 0);
    EXPECT_EQ(balls[3].wicketsLost, 1);
    EXPECT_EQ(balls[5].ballsLeft, 115);
    EXPECT_EQ(balls[12].ballsLeft, 109);  // seventh ball of over 1 shares the sixth's slot
    EXPECT_EQ(balls[13].ballsLeft, 108);
    EXPECT_EQ(balls[13].runs, 6);
}

// A side that scores exactly one run a ball and never gets out makes
// exactly n further runs with n balls left.
TEST(FurtherRuns, OfACertainSideAreItsBallsLeft)
{
    ScoringModel model;
    model.quotaBalls = 30;
    model.rates.assign(31, {});
    for (auto& states : model.rates) {
        for (StateRates& rates : states) {
            rates.meanRuns = 1.0;
            rates.hazard = 0.0;
            rates.runShape = {0, 1, 0, 0, 0, 0, 0, 0};
        }
    }
    const FurtherRuns runs = furtherRuns(model, Level{2.0, 1.0}, 0.5);
    for (int n = 1; n <= 30; ++n) {
        EXPECT_NEAR(runs.even[n][0], 2.0 * n, 1e-9);
        EXPECT_NEAR(runs.mean[n][3], 2.0 * n, 1e-9);
    }
    EXPECT_NEAR(evenAt(runs, 10.5, 0), 21.0, 1e-9);
}

// A T20 scoring model of the same rate and hazard at every ball, the hazard
// rising with the wickets down.
ScoringModel steadyT20Model()
{
    ScoringModel model;
    model.quotaBalls = 120;
    model.rates.assign(121, {});
    for (auto& states : model.rates) {
        for (int w = 0; w < wicketStates; ++w) {
            states[w].meanRuns = 1.2;
            states[w].hazard = 0.02 + 0.01 * w;
            states[w].runShape = {0.4, 0.3, 0.1, 0.0, 0.15, 0.0, 0.05, 0.0};
        }
    }
    return model;
}

// A wicket hazard makes the median fall below the mean: the spread of
// further runs is skewed by the chance of being bowled out.
TEST(FurtherRuns, MedianFallsBelowTheMeanWhenWicketsFall)
{
    const ScoringModel model = steadyT20Model();
    const FurtherRuns runs = furtherRuns(model, Level{}, 0.5);
    EXPECT_LT(runs.even[120][6], runs.mean[120][6]);
    EXPECT_GT(runs.even[120][0], runs.even[120][5]);
    EXPECT_GT(runs.even[120][0], runs.even[60][0]);
}

// Settings for the steady model's chases: its typical total, the shipped
// elasticity, and the wicket weight at the start of the chase.
CalibrationOptions chaseSettings(double wicketWeight)
{
    CalibrationOptions settings;
    settings.wicketElasticity = 0.5;
    settings.wicketWeight = wicketWeight;
    settings.typicalTotal = 140.0;
    return settings;
}

// A chase of a low total is played in conditions better than the total
// suggests, and one of a high total in worse: with the total shrunk toward
// the typical one, the par of a band below the typical total falls and that
// of a band above it rises, from a third of the chase on. At the start the
// runs to come stay on the scale of the band's own total, so the par of the
// first percent with no wicket down moves little.
TEST(ChaseConditions, ShrinkTheParTowardTheTypicalLevel)
{
    const ScoringModel model = steadyT20Model();
    const CalibrationOptions plain = chaseSettings(1.0);
    CalibrationOptions shrunk = plain;
    shrunk.levelShrink = 0.4;
    shrunk.revealPower = 3.0;
    const CalibrationSet before = buildCalibration(model, Format::t20, plain);
    const CalibrationSet after = buildCalibration(model, Format::t20, shrunk);
    struct Case {
        int band;  // 0-based: 1 is a T20 total of 80, 4 one of 200
        int sign;  // -1: the par falls, +1: it rises
    };
    for (const Case& c : {Case{1, -1}, Case{4, +1}}) {
        SCOPED_TRACE(after.bands[static_cast<std::size_t>(c.band)].totalRuns);
        for (int w = 0; w < 4; ++w) {  // the wickets a side has lost by then as often as not
            const PercentCurve& old =
                before.bands[static_cast<std::size_t>(c.band)].wickets[static_cast<std::size_t>(w)];
            const PercentCurve& now =
                after.bands[static_cast<std::size_t>(c.band)].wickets[static_cast<std::size_t>(w)];
            for (int p = 30; p < 100; ++p) {
                EXPECT_GE(c.sign * (now[p] - old[p]), -1e-9) << "w " << w << " p " << p;
            }
            EXPECT_GT(c.sign * (now[70] - old[70]), 3.0) << "w " << w;
            EXPECT_DOUBLE_EQ(now[100], 100.0);
        }
        EXPECT_LT(std::fabs(after.bands[static_cast<std::size_t>(c.band)].wickets[0][1] -
                            before.bands[static_cast<std::size_t>(c.band)].wickets[0][1]),
                  1.0);
    }
}

// The tail's own wicket weight moves only the curves of sides that many
// wickets down or more: counted in full from the start of the chase, their
// wickets lost above the usual lower the runs to come, so their par rises;
// the curves of the top and middle order stay as they were. Given the same
// weight as the rest, it changes nothing.
TEST(ChaseConditions, TheTailsOwnWeightMovesOnlyTheTail)
{
    const ScoringModel model = steadyT20Model();
    CalibrationOptions plain = chaseSettings(0.05);
    plain.weightPower = 2.0;
    CalibrationOptions tail = plain;
    tail.tailWeight = 1.0;
    tail.tailFrom = 6.0;
    CalibrationOptions same = plain;
    same.tailWeight = plain.wicketWeight;
    const CalibrationSet before = buildCalibration(model, Format::t20, plain);
    const CalibrationSet after = buildCalibration(model, Format::t20, tail);
    EXPECT_EQ(calibrationText(buildCalibration(model, Format::t20, same)), calibrationText(before));
    for (std::size_t band = 0; band < before.bands.size(); ++band) {
        SCOPED_TRACE(before.bands[band].totalRuns);
        for (std::size_t w = 0; w < wicketStates; ++w) {
            const PercentCurve& old = before.bands[band].wickets[w];
            const PercentCurve& now = after.bands[band].wickets[w];
            double rise = 0.0;
            for (std::size_t p = 0; p <= 100; ++p) {
                if (w < 6) {
                    EXPECT_EQ(now[p], old[p]) << "w " << w << " p " << p;
                } else {
                    EXPECT_GE(now[p], old[p] - 1e-9) << "w " << w << " p " << p;
                    rise = std::max(rise, now[p] - old[p]);
                }
            }
            if (w >= 6) {
                EXPECT_GT(rise, 0.5) << "w " << w;
            }
        }
    }
}

// The bands the tool writes are the ones the programs derive their curves
// from: read back through the programs' own derivation, a full innings whose
// score is a band's level has exactly that band's curves, as the file rounds
// them.
TEST(BandLevels, TheWrittenBandsAreTheCurvesLevels)
{
    const ScoringModel model = steadyT20Model();
    CalibrationOptions options;
    options.typicalTotal = 140.0;
    const CalibrationSet set = buildCalibration(model, Format::t20, options);
    const std::string path = freshScratchFolder() + "/" + formatInfo(Format::t20).calibrationName;
    std::ofstream(path, std::ios::binary) << calibrationText(set);
    ParSource pars(path);
    std::filesystem::remove(path);
    const int quota = formatInfo(Format::t20).quotaBalls;
    for (std::size_t b = 0; b < calibrationBands; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(set.bands[b].level, bandLevels[b]);
        pars.derive(static_cast<float>(bandLevels[b] * quota / referenceInningsBalls), quota);
        for (int p = 1; p <= 100; ++p) {
            EXPECT_NEAR(pars.progress()[p], std::stod(formatValue(set.bands[b].progress[p])), 1e-4) << "p " << p;
            for (int w = 0; w < wicketStates; ++w) {
                EXPECT_NEAR(pars.wicketCurve(w)[p], std::stod(formatValue(set.bands[b].wickets[w][p])), 1e-4)
                    << "w " << w << " p " << p;
            }
        }
    }
}

// The last band lies far beyond the data: its hazard is held at the band
// below's, in its own level and in the conditions of its chase, and its total
// comes from the scoring rate alone. Every other band's hazard follows its
// rate by the elasticity, uncapped.
TEST(BandLevels, OnlyTheLastBandHoldsTheHazardOfTheBandBelow)
{
    ScoringModel model = steadyT20Model();
    CalibrationOptions options;
    options.typicalTotal = 140.0;
    options.wicketElasticity = 0.5;
    options.levelShrink = 0.4;
    const CalibrationSet set = buildCalibration(model, Format::t20, options);
    model.wicketElasticity = options.wicketElasticity;
    const int quota = formatInfo(Format::t20).quotaBalls;
    const Band& last = set.bands[calibrationBands - 1];
    const Band& below = set.bands[calibrationBands - 2];
    EXPECT_EQ(last.model.hazardFactor, below.model.hazardFactor);
    EXPECT_EQ(last.chase.hazardFactor, below.chase.hazardFactor);
    EXPECT_GT(last.model.runFactor, below.model.runFactor);
    EXPECT_NEAR(furtherRuns(model, last.model, 0.5).even[quota][0], last.totalRuns, 0.01 * last.totalRuns);
    for (std::size_t b = 0; b + 1 < calibrationBands; ++b) {
        SCOPED_TRACE(b);
        for (const Level& level : {set.bands[b].model, set.bands[b].chase})
            EXPECT_DOUBLE_EQ(level.hazardFactor, levelFor(model, level.runFactor).hazardFactor);
        if (b > 0) {
            EXPECT_GT(set.bands[b].model.hazardFactor, set.bands[b - 1].model.hazardFactor);
        }
    }
}

// With the progress exponent following the level, a half innings keeps a
// larger share of a low total than of a high one, while a full T20 innings
// stays at 40 percent in every band: the level a total is read at does not
// move.
TEST(ProgressByLevel, KeepsMoreOfALowTotalForTheBallsToCome)
{
    const ScoringModel model = steadyT20Model();
    CalibrationOptions options;
    options.wicketElasticity = 0.5;
    options.typicalTotal = 140.0;
    options.progressPower = 0.68;
    options.progressLevel = 0.2;
    const CalibrationSet set = buildCalibration(model, Format::t20, options);
    for (std::size_t b = 0; b < set.bands.size(); ++b) {
        SCOPED_TRACE(set.bands[b].totalRuns);
        EXPECT_NEAR(set.bands[b].progress[40], 40.0, 1e-9);
        if (b > 0) {
            EXPECT_GT(set.bands[b - 1].progress[20], set.bands[b].progress[20]);
        }
    }
}

// A progress shape: at each tenth of the innings the curve is the power of
// that tenth's exponent (the level's term added), straight between the
// exponents and held beyond them; a shape of one exponent throughout is the
// plain power; and the wicket curves do not move with the progress.
TEST(ProgressShape, ExponentAtEachTenthOfTheInnings)
{
    const ScoringModel model = steadyT20Model();
    CalibrationOptions options;
    options.wicketElasticity = 0.5;
    options.typicalTotal = 140.0;
    options.progressPower = 0.6;
    const CalibrationSet plain = buildCalibration(model, Format::t20, options);

    options.progressShape.fill(0.6);
    const CalibrationSet same = buildCalibration(model, Format::t20, options);
    for (std::size_t b = 0; b < plain.bands.size(); ++b) {
        EXPECT_EQ(same.bands[b].progress, plain.bands[b].progress);
    }

    options.progressShape = {0.8, 0.75, 0.7, 0.65, 0.6, 0.55, 0.5, 0.45, 0.4};
    CalibrationSet shaped = buildCalibration(model, Format::t20, options);
    // A T20 innings is 40 percent of the 300 balls the curves are read on.
    for (const auto& [p, exponent] : std::vector<std::pair<int, double>>{
             {2, 0.8}, {4, 0.8}, {6, 0.775}, {20, 0.6}, {34, 0.425}, {36, 0.4}, {38, 0.4}}) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(shaped.bands[2].progress[static_cast<std::size_t>(p)], 40.0 * std::pow(p / 40.0, exponent), 1e-9);
    }
    EXPECT_NEAR(shaped.bands[2].progress[40], 40.0, 1e-9);
    EXPECT_EQ(shaped.bands[2].wickets, plain.bands[2].wickets);

    // The level's term moves the whole shape; fillProgress alone remakes it.
    options.progressLevel = 0.1;
    fillProgress(shaped, options);
    const double term = 0.1 * std::log(shaped.bands[0].totalRuns / shaped.typicalTotal);
    EXPECT_NEAR(shaped.bands[0].progress[20], 40.0 * std::pow(0.5, std::max(0.6 + term, leastProgressPower)), 1e-9);
    EXPECT_EQ(shaped.bands[2].wickets, plain.bands[2].wickets);
}

// The logistic fit finds the chance at par that the outcomes were drawn
// with, on the margin relative to team-1's total.
TEST(Fairness, RecoversTheChanceAtPar)
{
    std::vector<ChaseState> states;
    for (int diff = -30; diff <= 30; ++diff) {
        const double chance = 1.0 / (1.0 + std::exp(-(0.4 + 0.1 * diff)));
        const int wins = static_cast<int>(std::lround(chance * 1000));
        for (int i = 0; i < 1000; ++i) {
            ChaseState s;
            s.score = 100 + diff;
            s.par = 100;
            s.par2002 = 100;
            s.firstTotal = 200;
            s.match = static_cast<int>(states.size());
            s.outcome = i < wins ? 1.0 : 0.0;
            states.push_back(s);
        }
    }
    std::vector<const ChaseState*> all;
    for (const ChaseState& s : states) {
        all.push_back(&s);
    }
    const FairnessFigures figures = fairness(all, false);
    EXPECT_NEAR(figures.onParChance, 1.0 / (1.0 + std::exp(-0.4)), 0.002);
    EXPECT_NEAR(figures.slope, 0.1 * 200, 0.4);
}

// States of one chase share its result: counting each of them as a match of
// its own would understate the uncertainty. Ten states of each of 400
// matches carry the information of 400 matches, not of 4000.
TEST(Fairness, StandardErrorIsClusteredByMatch)
{
    std::vector<ChaseState> states;
    for (int match = 0; match < 400; ++match) {
        for (int over = 0; over < 10; ++over) {
            ChaseState s;
            s.score = 100 + (match % 21) - 10;
            s.par = 100;
            s.firstTotal = 200;
            s.match = match;
            s.outcome = (match * 7) % 13 < 6 ? 1.0 : 0.0;
            states.push_back(s);
        }
    }
    std::vector<const ChaseState*> all;
    for (const ChaseState& s : states) {
        all.push_back(&s);
    }
    const double clustered = fairness(all, false).onParStdError;
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i].match = static_cast<int>(i);
    }
    const double independent = fairness(all, false).onParStdError;
    EXPECT_NEAR(clustered / independent, std::sqrt(10.0), 0.3);
}

// A tied match counts as half a win and half a correct pick.
TEST(Fairness, TieCountsAsHalf)
{
    std::vector<ChaseState> states(2);
    states[0].score = 120;
    states[0].par = 100;
    states[0].firstTotal = 200;
    states[0].outcome = 0.5;
    states[1] = states[0];
    states[1].match = 1;
    states[1].outcome = 1.0;
    const FairnessFigures figures = fairness({&states[0], &states[1]}, false);
    EXPECT_DOUBLE_EQ(figures.picksWinner, 0.75);
}

// A match's weight halves with every half-life of age; no half-life weighs
// every match alike.
TEST(Recency, WeightHalvesEveryHalfLife)
{
    EXPECT_DOUBLE_EQ(recencyWeight(7.0, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(recencyWeight(0.0, 3.0), 1.0);
    EXPECT_DOUBLE_EQ(recencyWeight(3.0, 3.0), 0.5);
    EXPECT_DOUBLE_EQ(recencyWeight(6.0, 3.0), 0.25);
    EXPECT_NEAR(yearsOf("2023-07-01") - yearsOf("2023-01-01"), 0.5, 1e-12);
    EXPECT_NEAR(yearsOf("2024-01-01") - yearsOf("2020-01-01"), 4.0, 1e-12);
}

// A 20-over innings of legal balls, ball b (0 to 119) yielding runsOf(b)
// runs and a wicket where wicketOn(b), while fewer than 9 are down.
std::vector<Delivery> twentyOvers(const std::function<int(int)>& runsOf, const std::function<bool(int)>& wicketOn)
{
    std::vector<Delivery> balls;
    int score = 0;
    int down = 0;
    for (int b = 0; b < 120; ++b) {
        Delivery d;
        d.over = static_cast<std::uint8_t>(b / 6);
        d.legal = 1;
        d.runs = static_cast<std::uint8_t>(runsOf(b));
        d.wickets = wicketOn(b) && down < 9 ? 1 : 0;
        score += d.runs;
        down += d.wickets;
        d.score = static_cast<std::int16_t>(score);
        d.wicketsDown = static_cast<std::uint8_t>(down);
        balls.push_back(d);
    }
    return balls;
}

// With a short half-life the scoring model follows the latest seasons: old
// innings at about 1.3 runs a ball and recent ones at about 2.3 give the
// rates of the recent ones alone, while equal weights give a mix.
TEST(Recency, ShortHalfLifeFollowsTheLatestSeasons)
{
    MatchData data;
    data.format = Format::t20;
    for (int i = 0; i < 60; ++i) {
        const bool recent = i >= 30;
        Match match;
        match.id = std::to_string(1000 + i);
        match.date = recent ? "2020-06-01" : "2010-06-01";
        match.venue = "ground " + std::to_string(i % 4);
        match.uninterrupted = true;
        match.secondWon = i % 2;
        match.first = twentyOvers([&](int b) { return (recent ? 2 : 1) + (b % (3 + i % 3) == 0 ? 1 : 0); },
                                  [&](int b) { return (b * 7 + i * 13) % 23 == 0; });
        match.second = match.first;
        match.firstTotal = match.first.back().score;
        data.matches.push_back(match);
    }
    const MatchData recentOnly = subset(data, [](const Match& m) { return m.date >= "2015"; });
    const double mixed = fitScoringModel(data).rates[60][2].meanRuns;
    const double weighted = fitScoringModel(data, 1.0).rates[60][2].meanRuns;
    const double latest = fitScoringModel(recentOnly).rates[60][2].meanRuns;
    EXPECT_GT(latest, 2.0);
    EXPECT_LT(mixed, latest - 0.3);
    EXPECT_NEAR(weighted, latest, 0.02);
}

// Win models weighted toward a competition foretell its chases, not the
// pool's: where team-2 wins 3 chases in 4 in the competition and 1 in 4
// elsewhere, its own matches counted in full and the rest as a pool of 10
// give a chance near 3 in 4; every match alike, near one half.
TEST(WinModels, MatchWeightsFollowTheCompetition)
{
    MatchData data;
    data.format = Format::t20;
    for (int i = 0; i < 400; ++i) {
        const bool own = i < 200;
        Match match;
        match.id = std::to_string(5000 + i);
        match.competition = own ? "IPL" : "BBL";
        match.uninterrupted = true;
        match.secondWon = own ? (i % 4 != 0 ? 1 : 0) : (i % 4 == 0 ? 1 : 0);
        // Runs of 0 to 3 a ball, a wicket about every 20 balls, drawn from a
        // hash of the match and the ball.
        const auto draw = [i](int b) { return (static_cast<unsigned>(i * 131 + b) * 2654435761u) >> 8; };
        match.first = twentyOvers([&](int b) { return static_cast<int>(draw(b) % 4); },
                                  [&](int b) { return draw(b) / 4 % 20 == 0; });
        match.second = match.first;
        match.firstTotal = match.first.back().score;
        match.targetRuns = match.firstTotal + 1;
        match.targetBalls = 120;
        data.matches.push_back(match);
    }
    MatchChoice ipl;
    ipl.competitions = {"IPL"};
    CalibrationOptions pool;
    pool.poolMatches = 10.0;
    const double target = 181.0;
    const double alike = fitWinModels(data).startChance(target, 120.0);
    const double weighted = fitWinModels(data, choiceWeights(data, ipl, pool)).startChance(target, 120.0);
    EXPECT_NEAR(alike, 0.5, 0.05);
    EXPECT_NEAR(weighted, (0.75 * 200.0 + 0.25 * 10.0) / 210.0, 0.05);
    EXPECT_GT(weighted, alike + 0.15);
}

}  // namespace

namespace {

// A CSV file in the build tree's scratch folder, removed when done.
class CsvFile {
public:
    CsvFile(const std::string& name, const std::string& text) : path_(freshScratchFolder() + "/" + name)
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~CsvFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The message of the error reading every row of `path` as whole numbers.
std::string csvError(const std::string& path)
{
    try {
        CsvTable table(path);
        while (table.next()) {
            table.intField(table.column("runs"));
            table.intFieldOr(table.column("target"), -1);
        }
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(CsvTable, AnythingMalformedStopsWithTheFileLineAndColumn)
{
    struct Case {
        const char* name;
        const char* text;
        const char* where;  // after the path
    } const cases[] = {
        {"letters in a number", "id,runs,target\n1,12,13\n2,1x,3\n", ":3:2: \"1x\" is not a whole number"},
        {"empty required field", "id,runs,target\n1,,13\n", ":2:2: \"\" is not a whole number"},
        {"a decimal for a whole number", "id,runs,target\n1,12,13.5\n", ":2:3: \"13.5\" is not a whole number"},
        {"short row", "id,runs,target\n1,12\n", ":2: 2 fields where the header names 3"},
        {"long row", "# comment\nid,runs,target\n\n1,12,13,14\n", ":4: 4 fields where the header names 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvFile file("strict.csv", c.text);
        EXPECT_EQ(csvError(file.path()), file.path() + c.where);
    }
}

TEST(CsvTable, AnEmptyOptionalFieldIsAbsentAndQuotedCommasStayInTheField)
{
    const CsvFile file("quoted.csv", "id,venue,runs,target\n7,\"Napier, McLean Park\",250,\n");
    CsvTable table(file.path());
    ASSERT_TRUE(table.next());
    EXPECT_EQ(table.field(table.column("venue")), "Napier, McLean Park");
    EXPECT_EQ(table.intField(table.column("runs")), 250);
    EXPECT_EQ(table.intFieldOr(table.column("target"), -1), -1);
    EXPECT_FALSE(table.next());
}
