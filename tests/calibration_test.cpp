// The calibration file layout and the curve derivation.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "curves/band_levels.h"
#include "curves/calibration_table.h"
#include "curves/cometd.h"
#include "curves/curve_at.h"
#include "driver/calibration_search.h"
#include "ground/stop.h"
#include "support/dialogue.h"
#include "support/stop_message.h"

namespace {

// Record r holds r + i/10 at position i, so every entry is different.
std::string recordText(int record, const char* separator)
{
    std::string text;
    for (int i = 0; i < valuesPerRecord; ++i) {
        if (i > 0) text += separator;
        text += std::to_string(record) + "." + std::to_string(i);
    }
    return text;
}

std::string fileOf(int records, const std::function<std::string(int)>& record)
{
    std::string text;
    for (int r = 1; r <= records; ++r) text += record(r);
    return text;
}

CalibrationTable read(const std::string& text)
{
    std::istringstream in(text);
    return readCalibrationTable(in, "D502014");
}

TEST(CalibrationFile, EveryLayoutGivesTheSameTable)
{
    const CalibrationTable plain = read(fileOf(600, [](int r) { return recordText(r, ",") + "\n"; }));
    EXPECT_EQ(plain.rows[0][0], 1.0f);
    EXPECT_EQ(plain.rows[599][10], 600.1f);

    const std::pair<const char*, std::function<std::string(int)>> layouts[] = {
        {"blanks", [](int r) { return recordText(r, "  ") + "\n"; }},
        {"commas and blanks mixed", [](int r) { return recordText(r, r % 2 ? " , " : " ") + "\n"; }},
        {"progress value on a line of its own",
         [](int r) {
             const std::string all = recordText(r, ",");
             const auto comma = all.find(',');
             return all.substr(0, comma) + "\n" + all.substr(comma + 1) + "\n";
         }},
        {"blank lines between records", [](int r) { return std::string("\n") + recordText(r, ",") + "\n\n"; }},
        {"numbers after the eleventh ignored", [](int r) { return recordText(r, ",") + ",99,98 junk\n"; }},
        {"lines after record 600 never read",
         [](int r) { return recordText(r, ",") + (r == 600 ? "\nnot numbers at all\n" : "\n"); }},
        {"exponents and signs",
         [](int r) {
             std::string text = std::to_string(r) + "0E-1";
             for (int i = 1; i < valuesPerRecord; ++i) text += ",+" + std::to_string(r) + "." + std::to_string(i);
             return text + "\n";
         }},
    };
    for (const auto& [name, layout] : layouts) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read(fileOf(600, layout)).rows, plain.rows);
    }
}

TEST(CalibrationFile, ShortOrMalformedFilesStopNamingTheFile)
{
    const std::string full = fileOf(600, [](int r) { return recordText(r, ",") + "\n"; });
    const auto endsAt = [](int record) {
        return "Calibration file D502014 ends at record " + std::to_string(record) + " of 600; the program stops.";
    };
    const auto notANumber =
        "Calibration file D502014: record 1 holds an entry that is not a number; the program stops.";
    // The record named is the one the file ends in, counted from 1.
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"599 records", fileOf(599, [](int r) { return recordText(r, ",") + "\n"; }), endsAt(600)},
        {"the last record cut short", full.substr(0, full.size() - 30), endsAt(600)},
        {"36 records and part of the 37th", fileOf(36, [](int r) { return recordText(r, ",") + "\n"; }) + "37.0,37.1\n",
         endsAt(37)},
        {"an empty file", "", endsAt(1)},
        {"a word", "1,2,x,4,5,6,7,8,9,10,11\n" + full, notANumber},
        {"an empty value", "1,2,,4,5,6,7,8,9,10,11\n" + full, notANumber},
        {"not a number", "nan,2,3,4,5,6,7,8,9,10,11\n" + full, notANumber},
        {"infinity", "inf,2,3,4,5,6,7,8,9,10,11\n" + full, notANumber},
        {"a hexadecimal float", "0x1p3,2,3,4,5,6,7,8,9,10,11\n" + full, notANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stopMessageOf([&] { read(c.text); }), c.message);
    }
    const std::string message = stopMessageOf([] { loadCalibrationFile("/nonexistent/D202014"); });
    EXPECT_NE(message.find("D202014"), std::string::npos) << message;
}

TEST(CalibrationFile, ALineEndBeforeACommaIsOneSeparatorLikeBlanks)
{
    const CalibrationTable plain = read(fileOf(600, [](int r) { return recordText(r, ",") + "\n"; }));
    // The record split after its progress value, the comma going with it or
    // opening the next line.
    const auto split = [](int r, const std::string& between) {
        const std::string all = recordText(r, ",");
        const auto comma = all.find(',');
        return all.substr(0, comma) + between + all.substr(comma + 1) + "\n";
    };
    struct Case {
        const char* name;
        std::function<std::string(int)> record;
        int refusedRecord;  // 0: read as the plain file
    } const cases[] = {
        {"continuation opens with a comma", [&](int r) { return split(r, "\n,"); }, 0},
        {"blanks, line end, blanks, comma", [&](int r) { return split(r, "  \n  , "); }, 0},
        {"an empty line before the comma", [&](int r) { return split(r, "\r\n\r\n,"); }, 0},
        {"comma ending the line", [&](int r) { return split(r, ",\n"); }, 0},
        {"comma ending the line and opening the next", [&](int r) { return split(r, r == 7 ? ",\n," : ",\n"); }, 7},
        {"two commas on one line", [&](int r) { return split(r, r == 9 ? ",," : ","); }, 9},
        {"a record opening with a comma",
         [](int r) { return std::string(r == 3 ? "," : "") + recordText(r, ",") + "\n"; }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = fileOf(600, c.record);
        if (c.refusedRecord == 0) {
            EXPECT_EQ(read(text).rows, plain.rows);
            continue;
        }
        EXPECT_EQ(stopMessageOf([&] { read(text); }), "Calibration file D502014: record " +
                                                          std::to_string(c.refusedRecord) +
                                                          " holds an entry that is not a number; the program stops.");
    }
}

// Band b holds b * 10 + column at every percent, so the curves show which
// bands were taken and in what proportion.
CalibrationTable bandMarkedTable(float band4Progress = 100.0f)
{
    CalibrationTable table;
    for (int band = 1; band <= calibrationBands; ++band)
        for (int p = 1; p <= rowsPerBand; ++p)
            for (int i = 0; i < valuesPerRecord; ++i)
                table.rows[static_cast<std::size_t>((band - 1) * 100 + p - 1)][static_cast<std::size_t>(i)] =
                    static_cast<float>(band * 10 + i);
    // Band 4's progress curve is what scales a score to 300 balls: make it a
    // straight line to 100 so that 300 balls scale by exactly 1.
    for (int p = 1; p <= rowsPerBand; ++p)
        table.rows[static_cast<std::size_t>(300 + p - 1)][0] = band4Progress * static_cast<float>(p) / 100.0f;
    return table;
}

TEST(Cometd, BandChoiceAtKnotsMidpointsAndBeyond)
{
    struct Case {
        float threeHundredBallScore;
        int lower, upper;
        float fraction;
    } const cases[] = {
        {99.0f, 1, 1, 0.0f},    {100.0f, 1, 2, 0.0f},    {150.0f, 1, 2, 0.5f},  {200.0f, 2, 3, 0.0f},
        {300.0f, 3, 4, 0.0f},   {400.0f, 4, 5, 0.0f},    {450.0f, 4, 5, 0.5f},  {500.0f, 5, 6, 0.0f},
        {1150.0f, 5, 6, 0.5f},  {1800.0f, 6, 6, 0.0f},   {2500.0f, 6, 6, 0.0f}, {-20.0f, 1, 1, 0.0f},
        {INFINITY, 6, 6, 0.0f}, {-INFINITY, 1, 1, 0.0f}, {NAN, 6, 6, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threeHundredBallScore);
        const BandChoice choice = chooseBands(c.threeHundredBallScore);
        EXPECT_EQ(choice.lowerBand, c.lower);
        EXPECT_EQ(choice.upperBand, c.upper);
        EXPECT_EQ(choice.fraction, c.fraction);
    }
}

// The derivation must take its bands at the band levels (the levels every
// format's calibration file was fitted at, in runs of a 300-ball innings):
// each level starts its band with a fraction of 0, and halfway to the next
// level is halfway between the two bands.
TEST(Cometd, BandsFollowTheBandLevels)
{
    const BandLevels& levels = bandLevels;
    for (int band = 1; band <= calibrationBands; ++band) {
        SCOPED_TRACE(band);
        const double level = levels[static_cast<std::size_t>(band - 1)];
        const BandChoice at = chooseBands(static_cast<float>(level));
        EXPECT_EQ(at.lowerBand, band);
        EXPECT_EQ(at.upperBand, band < calibrationBands ? band + 1 : band);
        EXPECT_EQ(at.fraction, 0.0f);
        if (band == calibrationBands) continue;
        const double next = levels[static_cast<std::size_t>(band)];
        const BandChoice halfway = chooseBands(static_cast<float>((level + next) / 2.0));
        EXPECT_EQ(halfway.lowerBand, band);
        EXPECT_EQ(halfway.fraction, 0.5f);
        EXPECT_EQ(chooseBands(std::nextafter(static_cast<float>(next), 0.0f)).lowerBand, band);
    }
    EXPECT_EQ(chooseBands(std::nextafter(static_cast<float>(levels.front()), 0.0f)).upperBand, 1);
}

TEST(Cometd, FillsFromTheChosenBandsWithIndexZeroForcedToZero)
{
    const CalibrationTable table = bandMarkedTable();
    ScoringCurves curves;
    curves.progress.fill(-1.0f);  // an earlier call leaves nothing behind
    const float score = 300.0f;
    const std::int32_t balls = 300;
    cometd(score, balls, table, curves);
    EXPECT_EQ(curves.progress[0], 0.0f);
    EXPECT_EQ(curves.progress[50], 30.0f);  // band 3 exactly
    for (int w = 0; w < 10; ++w) {
        EXPECT_EQ(curves.wickets[static_cast<std::size_t>(w)][0], 0.0f);
        EXPECT_EQ(curves.wickets[static_cast<std::size_t>(w)][77], static_cast<float>(31 + w));
    }

    // 225 runs in 150 balls: band 4 reads 50 at 50 percent, so the 300-ball
    // score is 450, half-way between bands 4 and 5.
    cometd(225.0f, 150, table, curves);
    EXPECT_EQ(curves.progress[10], 30.0f);  // band 4 reads 10 there, band 5 50
    EXPECT_EQ(curves.wickets[9][100], 55.0f);
}

TEST(Cometd, NoReferenceShareTakesBandSixOrBandOne)
{
    const CalibrationTable table = bandMarkedTable();
    struct Case {
        float score;
        float progressAtTen;
    } const cases[] = {{50.0f, 60.0f}, {0.0f, 60.0f}, {-5.0f, 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        ScoringCurves curves;
        cometd(c.score, 0, table, curves);  // 0 balls: the reference share is 0
        EXPECT_EQ(curves.progress[10], c.progressAtTen);
    }
}

TEST(Cometd, OneBallReadsTheReferenceCurveAtAThirdOfAPercent)
{
    // Band 4 at 1 percent holds 1 (straight line), so after one ball the
    // reference share is (1/3)/100 and 0.5 runs project to 150 (149.99999...
    // in single precision rounds back to 150): the middle of bands 1 and 2,
    // which hold 10 and 20 for progress and 11 + w and 21 + w for wickets.
    const CalibrationTable table = bandMarkedTable();
    ScoringCurves curves;
    cometd(0.5f, 1, table, curves);
    EXPECT_EQ(curves.progress[5], 15.0f);
    EXPECT_EQ(curves.wickets[0][5], 16.0f);
    EXPECT_EQ(curves.wickets[9][100], 25.0f);
}

TEST(CurveAt, InterpolatesBetweenWholePercents)
{
    Curve curve{};
    for (int p = 0; p < curvePoints; ++p) curve[static_cast<std::size_t>(p)] = static_cast<float>(p * p);
    EXPECT_EQ(curveAt(curve, 0.0f), 0.0f);
    EXPECT_EQ(curveAt(curve, 40.0f), 1600.0f);
    EXPECT_EQ(curveAt(curve, 40.5f), 1640.5f);
    EXPECT_EQ(curveAt(curve, 100.0f), 10000.0f);
    EXPECT_EQ(curveAt(curve, 100.5f), 10000.0f);  // the last point holds beyond 100
}

}  // namespace
