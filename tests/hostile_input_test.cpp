// Entries at and beyond the 32-bit limits, products such as overs x 6 +
// balls that would not fit 32 bits, reals at the edges of single precision
// and calibration entries that are not finite decimal numbers. Every one is
// refused with the question's own complaint, stops the program with one
// clear line, or is taken as the number it is; none may make a
// not-a-number on the way.
#include <gtest/gtest.h>

#include <fenv.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>

#include "curves/calibration_table.h"
#include "ground/number_entry.h"
#include "ground/stop.h"
#include "support/dialogue.h"
#include "support/stop_message.h"
#include "support/text_count.h"

namespace {

// A whole run, with a check that no step made a not-a-number (the invalid
// operation flag is raised by every operation that makes one).
MemoryRun runWatchingForNotANumber(const MatchFormat& format, const std::string& input)
{
    feclearexcept(FE_ALL_EXCEPT);
    MemoryRun run = runInMemory(format, input, smoothTable());
    EXPECT_FALSE(fetestexcept(FE_INVALID)) << "a not-a-number was made on the way";
    return run;
}

const char* const team1StoppageComplaint = "    Incorrect entry.....Please re-do\n";
const char* const wicketsComplaint = "    Incorrect entry......Please re-do\n";
const char* const team1RescheduleComplaint = "   Incorrect entry...........Please re-do\n";
const char* const oversGivenComplaint = "    Incorrect entry.....Please re-do\n";
const char* const chaseStoppageComplaint = "    Incorrect entry......Please re-do\n";
const char* const chaseRescheduleComplaint = "     Incorrect entry........Please re-do\n";

struct RefusedEntry {
    const char* name;
    const MatchFormat& format;
    std::string input;
    std::string complaint;
    int refusals;
    std::string thenShown;  // the figure the accepted entry after them leads to
};

// 357913942 x 6 = 2147483652 and -357913942 x 6 = -2147483652 lie just
// beyond the 32-bit range: computed in 32 bits they would wrap round to a
// small figure that the range check could accept.
const RefusedEntry refusedEntries[] = {
    {"quota of the largest integer", odiFormat, "\n2147483647\n50\nn\n250\nn\nn\nn\n",
     "   Maximum number of overs should not exceed 50 \n", 1, "Ball(s)= 251 Runs"},
    {"quota of the smallest integer", t20Format, "\n-2147483648\n20\nn\n150\nn\nn\nn\n",
     "   Number of overs should be at least 1 \n", 1, "Ball(s)= 151 Runs"},
    {"overs given to team-2 beyond 32 bits once made balls", odiFormat,
     "\n50\nn\n250\ny\n2147483647\n-2147483648\n357913942\n-357913942\n50\nn\nn\n", oversGivenComplaint, 4,
     "in 50 Overs = 251 Runs"},
    {"first-innings stoppage beyond 32 bits", odiFormat,
     "\n50\ny\n2147483647,2147483647\n357913942,0\n-357913942,0\n0,-2147483648\n-2147483648,-2147483648\n"
     "357913941,6\n20,0\n2\n50,0\nn\n250\n\nn\nn\nn\n",
     team1StoppageComplaint, 6, "In 50,0 Overs=   251 Runs"},
    {"first-innings wickets at the limits", t20Format,
     "\n20\ny\n5,0\n2147483647\n-2147483648\n2\n20,0\nn\n150\n\nn\nn\nn\n", wicketsComplaint, 2,
     "In 20,0 Overs=   151 Runs"},
    {"first-innings rescheduling beyond 32 bits", odiFormat,
     "\n50\ny\n20,0\n2\n357913942,0\n2147483647,2147483647\n-357913942,0\n50,-2147483648\n50,0\nn\n250\n\nn\nn\nn\n",
     team1RescheduleComplaint, 4, "In 50,0 Overs=   251 Runs"},
    {"chase stoppage beyond 32 bits", odiFormat,
     "\n50\nn\n250\nn\ny\n2147483647,2147483647\n357913942,0\n-357913942,0\n0,-2147483648\n30,0\n3\n50,0\n0\nn\nn\n",
     chaseStoppageComplaint, 4, "In 50,0 Overs= "},
    {"chase wickets at the limits", t20Format, "\n20\nn\n150\nn\ny\n10,0\n2147483647\n-2147483648\n3\n20,0\n0\nn\nn\n",
     chaseStoppageComplaint, 2, "In 20,0 Overs= "},
    {"chase rescheduling beyond 32 bits", odiFormat,
     "\n50\nn\n250\nn\ny\n30,0\n3\n357913942,0\n2147483647,2147483647\n-357913942,0\n30,-2147483648\n40,0\n0\nn\nn\n",
     chaseRescheduleComplaint, 4, "In 40,0 Overs= "},
};

class RefusedAtTheLimits : public ::testing::TestWithParam<RefusedEntry> {};

TEST_P(RefusedAtTheLimits, RefusedWithTheQuestionsComplaintThenAccepted)
{
    const RefusedEntry& c = GetParam();
    const MemoryRun run = runWatchingForNotANumber(c.format, c.input);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(occurrences(run.console, c.complaint), c.refusals) << run.console;
    EXPECT_NE(run.console.find(c.thenShown), std::string::npos) << run.console;
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedAtTheLimits, ::testing::ValuesIn(refusedEntries),
                         [](const ::testing::TestParamInfo<RefusedEntry>& param) {
                             std::string name = param.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

struct StoppingEntry {
    const char* name;
    std::string input;
    std::string said;  // what the message must say: the entry, quoted, or why it stops
};

TEST(HostileNumbers, BeyondThirtyTwoBitsOrSinglePrecisionStopsWithOneClearLine)
{
    const StoppingEntry cases[] = {
        {"quota", "\n2147483648\n", "\"2147483648\""},
        {"negative quota", "\n-2147483649\n", "\"-2147483649\""},
        {"quota of many digits", "\n99999999999999999999999999\n", "\"99999999999999999999999999\""},
        {"team-1 runs beyond single precision", "\n50\nn\n3.5e38\n", "\"3.5e38\""},
        {"team-1 runs as nan", "\n50\nn\nnan\n", "\"nan\""},
        {"team-1 runs as inf", "\n50\nn\n-inf\n", "\"-inf\""},
        {"team-1 runs as a hexadecimal float", "\n50\nn\n0x1p8\n", "\"0x1p8\""},
        {"first-innings stoppage", "\n50\ny\n20,2147483648\n", "\"2147483648\""},
        {"first-innings runs", "\n50\ny\n20,0\n2\n50,0\nn\n1e39\n", "\"1e39\""},
        {"first-innings runs too large to scale", "\n50\ny\n20,0\n2\n40,0\nn\n3.4028235e38\n", "too large"},
        // Found by fuzzing: scaled up to a full innings these runs exceed
        // single precision, and the settling then took infinity from
        // infinity.
        {"first-innings runs whose full-innings projection overflows", "\n50\ny\n20,0\n2\n40,0\nn\n3e38\n\nn\nn\nn\n",
         "too large"},
        {"overs given to team-2", "\n50\nn\n250\ny\n4294967296\n", "\"4294967296\""},
        {"chase stoppage", "\n50\nn\n250\nn\ny\n-2147483649,0\n", "\"-2147483649\""},
        {"penalty runs", "\n50\nn\n250\nn\ny\n30,0\n3\n40,0\n2147483648\n", "\"2147483648\""},
        {"actual score", "\n50\nn\n250\nn\ny\n30,0\n3\n30,0\n0\n-2147483649\n", "\"-2147483649\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MemoryRun run = runWatchingForNotANumber(odiFormat, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(occurrences(run.errors, "\n"), 1) << run.errors;
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
    }
}

TEST(HostileNumbers, FiguresAtTheLimitsRunToTheEndAndShowAsterisks)
{
    struct Case {
        const char* name;
        const MatchFormat& format;
        std::string input;
        std::string shown;
    } const cases[] = {
        {"largest single-precision total", odiFormat, "\n50\nn\n3.4028235e38\nn\nn\nn\n", "Ball(s)= *** Runs"},
        // Negative runs are refused and asked again.
        {"most negative single-precision total, then the largest", t20Format,
         "\n20\nn\n-3.4028235e38\n3.4028235e38\nn\nn\nn\n", "Ball(s)= *** Runs"},
        {"largest total given fewer overs", t20Format, "\n20\nn\n3.4028235e38\ny\n10\nn\nn\n",
         "in 10 Overs = *** Runs"},
        {"largest penalty total", odiFormat, "\n50\nn\n250\nn\ny\n30,0\n3\n40,0\n2147483647\nn\nn\n",
         "In 40,0 Overs= *** Runs"},
        {"smallest penalty total, largest actual score", odiFormat,
         "\n50\nn\n250\nn\ny\n30,0\n3\n30,0\n-2147483648\n0\n2147483647\nn\n", "Team-2 wins by *** Run(s)"},
        {"smallest actual score, then none", odiFormat, "\n50\nn\n250\nn\ny\n30,0\n3\n30,0\n0\n-2147483648\n0\nn\n",
         "Team-1 wins by "},
        {"largest actual score", odiFormat, "\n50\nn\n250\nn\ny\n30,0\n3\n30,0\n0\n2147483647\nn\n",
         "Team-2 wins by *** Run(s)"},
        {"largest total with a chase stoppage", odiFormat,
         "\n50\nn\n3.4028235e38\nn\ny\n30,0\n3\n40,0\n0\ny\n35,0\n4\n35,0\n0\n0\nn\n", "Team-1 wins by *** Run(s)"},
        {"most negative total with a chase stoppage, then the largest", odiFormat,
         "\n50\nn\n-3.4028235e38\n3.4028235e38\nn\ny\n30,0\n3\n40,0\n0\nn\nn\n", "In 40,0 Overs= *** Runs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MemoryRun run = runWatchingForNotANumber(c.format, c.input);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.console.find(c.shown), std::string::npos) << run.console;
        const bool negative = c.input.find("\n-") != std::string::npos;
        EXPECT_EQ(run.console.find("Runs cannot be fewer than 0") != std::string::npos, negative) << run.console;
    }
}

TEST(HostileNumbers, RealsTooSmallToHoldAreZeroNotMalformed)
{
    struct Case {
        const char* token;
        float value;
        bool negative;
    } const cases[] = {
        {"1e-50", 0.0f, false},
        {"-1e-50", 0.0f, true},
        {"0.00000000000000000000000000000000000000000000000000001", 0.0f, false},
        {"1e-99999999999", 0.0f, false},
        {"1e-45", 1e-45f, false},  // the smallest subnormal value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        float value = 1.0f;
        ASSERT_TRUE(parseReal(c.token, value));
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(std::signbit(value), c.negative);
    }
    for (const char* token : {"3.5e38", "-3.5e38", "1e99999999999", "1e39"}) {
        SCOPED_TRACE(token);
        float value = 0.0f;
        EXPECT_FALSE(parseReal(token, value));
    }
}

std::string fixtureCalibration()
{
    return calibrationText(smoothTable());
}

TEST(HostileNumbers, CalibrationEntriesMustBeFiniteDecimalNumbers)
{
    const std::string full = fixtureCalibration();
    const std::string rest = full.substr(full.find('\n') + 1);
    for (const char* first :
         {"nan", "NAN", "inf", "-inf", "infinity", "0x1p3", "0X10", "1e39", "-3.5e38", "1d2", "12%"}) {
        SCOPED_TRACE(first);
        std::istringstream in(std::string(first) + ",2,3,4,5,6,7,8,9,10,11\n" + rest);
        const std::string message = stopMessageOf([&] { readCalibrationTable(in, "D202014"); });
        EXPECT_NE(message.find("D202014"), std::string::npos) << message;
        EXPECT_NE(message.find("record 1 "), std::string::npos) << message;
    }
    // Too small to hold is still a number: it reads as 0.
    std::istringstream in("1e-50,2,3,4,5,6,7,8,9,10,-1e-60\n" + rest);
    const CalibrationTable table = readCalibrationTable(in, "D202014");
    EXPECT_EQ(table.rows[0][0], 0.0f);
    EXPECT_EQ(table.rows[0][10], 0.0f);
}

}  // namespace

namespace {

// Whole runs on calibration tables the reader accepts although no real
// calibration looks like them: every run ends as the dialogue says or stops
// with one clear line, and none makes a not-a-number on the way.
TEST(HostileCalibration, FiniteButDegenerateValuesNeverMakeANotANumber)
{
    const auto straight = [](int p) { return static_cast<float>(p); };
    struct Case {
        const char* name;
        const MatchFormat& format;
        CalibrationTable table;
        std::string input;
        int status;
        std::string said;  // in the output, or in the message when the run stops
    } const cases[] = {
        // Found by fuzzing: a wicket curve far below zero leaves team-1 a
        // negative share of its innings, and the damping of the share ratio
        // raised a negative number to the power 0.9.
        {"wicket curve far below zero", t20Format,
         uniformTable(straight, [](int w, int p) { return w == 1 ? -1.5e23f : static_cast<float>(p); }),
         "\n20\ny\n5,0\n1\n18,0\nn\n130\n", 1, "worth nothing"},
        // A full quota with no run potential made 0 / 0 in the first-innings
        // valuation. With no progress at all a chase stoppage leaves no
        // runs to come, so the result is asked.
        {"progress values of zero", odiFormat,
         uniformTable([](int) { return 0.0f; }, [](int, int p) { return static_cast<float>(p); }),
         "\n50\ny\n20,0\n2\n40,0\nn\n200\n\ny\n30\ny\n10,0\n1\n20,0\n0\nn\n100\nn\n", 0, "wins by"},
        // Found by fuzzing: a wicket curve of subnormal values leaves team-1
        // a share so small that the share ratio left single precision, and
        // no runs times an infinite ratio made a not-a-number.
        {"wicket curve of subnormal values, no runs", odiFormat,
         uniformTable(straight, [](int w, int p) { return w == 4 ? 1e-39f : static_cast<float>(p); }),
         "\n50\ny\n35,0\n4\n35,0\n0\n", 1, "worth nothing"},
        {"wicket curve of subnormal values, some runs", t20Format,
         uniformTable(straight, [](int w, int p) { return w == 4 ? 1e-39f : static_cast<float>(p); }),
         "\n20\ny\n15,0\n4\n15,0\n120\n", 1, "worth nothing"},
        // Found by fuzzing: run potential all but nil at the end of the
        // quota in force makes the resource ratio of a stoppage overflow.
        // In the chase, with no runs outstanding, infinity times 0 made a
        // not-a-number; in team-1's innings the overflowed share met a gain
        // of 0 at the next stoppage at the same point.
        {"progress of subnormal value at the end of the quota, chase", odiFormat,
         uniformTable(
             [](int p) {
                 if (p == 0) return 0.0f;
                 return p == 1 ? 3.0e38f : 1e-39f;
             },
             [](int, int p) { return static_cast<float>(p); }),
         "\n50\nn\n0\nn\ny\n1,0\n0\n1,1\n0\nn\n", 1, figuresTooLargeMessage},
        {"progress of subnormal value at the end of the quota, team-1", odiFormat,
         uniformTable([](int p) { return p == 100 ? 1e-39f : static_cast<float>(p); },
                      [](int, int p) { return static_cast<float>(p); }),
         "\n50\ny\n20,0\n2\n40,0\ny\n20,0\n2\n40,0\nn\n200\n", 1, figuresTooLargeMessage},
        {"progress values of zero below level 300 only", odiFormat,
         [] {
             CalibrationTable table = uniformTable([](int p) { return static_cast<float>(p); },
                                                   [](int, int p) { return static_cast<float>(p); });
             for (int row = 0; row < 300; ++row) table.rows[static_cast<std::size_t>(row)][0] = 0.0f;
             return table;
         }(),
         "\n50\ny\n20,0\n2\n40,0\nn\n200\n\nn\nn\nn\n", 0, "DO YOU WANT"},
        {"progress values near the top of single precision", odiFormat,
         uniformTable([](int) { return 3.0e38f; }, [](int, int p) { return static_cast<float>(p); }),
         "\n50\ny\n20,0\n2\n40,0\nn\n200\n\ny\n30\ny\n10,0\n1\n20,0\n0\nn\nn\n", 0, "DO YOU WANT"},
        {"negative progress values", odiFormat,
         uniformTable([](int p) { return -static_cast<float>(p); }, [](int, int p) { return static_cast<float>(p); }),
         "\n50\ny\n20,0\n2\n40,0\nn\n200\n\ny\n30\ny\n10,0\n1\n20,0\n0\nn\nn\n", 0, "DO YOU WANT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        feclearexcept(FE_ALL_EXCEPT);
        const MemoryRun run = runInMemory(c.format, c.input, c.table);
        EXPECT_FALSE(fetestexcept(FE_INVALID)) << "a not-a-number was made on the way";
        EXPECT_EQ(run.status, c.status) << run.errors;
        if (run.status == 0) {
            EXPECT_EQ(run.errors, "");
            EXPECT_NE(run.console.find(c.said), std::string::npos);
        } else {
            EXPECT_EQ(occurrences(run.errors, "\n"), 1) << run.errors;
            EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
        }
    }
}

}  // namespace

namespace {

// Wicket values so far beyond a percent that the par at the first chase
// stoppage leaves single precision: the case stops there, before the
// rescheduling is asked for, rather than carry an infinite figure on.
TEST(HostileCalibration, WicketValuesBeyondSinglePrecisionParNeverMakeANotANumber)
{
    const CalibrationTable table =
        uniformTable([](int p) { return static_cast<float>(p); }, [](int, int) { return 3.0e38f; });
    feclearexcept(FE_ALL_EXCEPT);
    const MemoryRun run =
        runInMemory(odiFormat, "\n50\nn\n250\nn\ny\n30,0\n3\n40,0\n5\ny\n35,0\n4\n35,0\n0\n140\nn\n", table);
    EXPECT_FALSE(fetestexcept(FE_INVALID)) << "a not-a-number was made on the way";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, std::string(figuresTooLargeMessage) + "\n");
    EXPECT_EQ(occurrences(run.console, "rescheduled"), 0);
}

}  // namespace

namespace {

// Whatever bytes are typed at any number entry, the program stops with one
// short line of printable text that says why and shows only what was typed.
TEST(HostileBytes, EveryEntryStopsWithAShortPrintableMessageSayingWhy)
{
    const std::pair<const char*, std::string> entries[] = {
        {"quota", "\n"},
        {"team-1 total", "\n50\nn\n"},
        {"first-innings stoppage", "\n50\ny\n"},
        {"first-innings wickets", "\n50\ny\n20,0\n"},
        {"first-innings rescheduling", "\n50\ny\n20,0\n2\n"},
        {"first-innings runs", "\n50\ny\n20,0\n2\n40,0\nn\n"},
        {"overs given to team-2", "\n50\nn\n250\ny\n"},
        {"chase stoppage", "\n50\nn\n250\nn\ny\n"},
        {"chase wickets", "\n50\nn\n250\nn\ny\n30,0\n"},
        {"chase rescheduling", "\n50\nn\n250\nn\ny\n30,0\n3\n"},
        {"penalty runs", "\n50\nn\n250\nn\ny\n30,0\n3\n40,0\n"},
        {"actual score", "\n50\nn\n250\nn\ny\n30,0\n3\n30,0\n0\n"},
    };
    const std::pair<const char*, std::string> typings[] = {
        {"a NUL inside a number", std::string("5\0"
                                              "0",
                                              3)},
        {"an escape sequence", "\x1b[2J\x1b[H7"},
        {"a title-setting sequence", "\x1b]0;owned\x07"
                                     "1"},
        {"bytes that are not text", "\xff\xfe\x9b"
                                    "1"},
        {"a megabyte of digits", std::string(1 << 20, '9')},
        {"a megabyte of letters after a digit", "1" + std::string(1 << 20, 'x')},
        {"a comma first", ",\x1b[0m"},
        {"backspaces", "12\b\b\b\b"},
    };
    for (const auto& [entry, before] : entries) {
        for (const auto& [typing, bytes] : typings) {
            SCOPED_TRACE(std::string(entry) + ", " + typing);
            const std::string input = before + bytes + "\n";
            const MemoryRun run = runInMemory(odiFormat, input, smoothTable());
            EXPECT_EQ(run.status, 1);
            ASSERT_FALSE(run.errors.empty());
            EXPECT_EQ(occurrences(run.errors, "\n"), 1);
            EXPECT_EQ(run.errors.back(), '\n');
            EXPECT_LE(run.errors.size(), 120u);
            const std::string message = run.errors.substr(0, run.errors.size() - 1);
            EXPECT_EQ(stopMessageFault(message, input), "") << message;
            EXPECT_EQ(message.find("input ended"), std::string::npos) << message;
        }
    }
}

}  // namespace
