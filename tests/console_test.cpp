// Console conventions: integer fields, text lines, yes/no questions and the
// free-form number entry.
#include <gtest/gtest.h>

#include <sstream>

#include "driver/console.h"
#include "driver/integer_field.h"
#include "driver/stop.h"

namespace {

struct FieldCase {
    std::int64_t value;
    int width;
    const char* shown;
};

TEST(IntegerField, RightAlignsOrFillsWithAsterisks)
{
    const FieldCase cases[] = {
        {7, 3, "  7"},   {0, 1, "0"},      {1234, 3, "***"}, {-5, 2, "-5"},     {-5, 1, "*"},
        {999, 3, "999"}, {1000, 3, "***"}, {251, 5, "  251"}, {-12, 3, "-12"}, {-123, 3, "***"},
        {30, 2, "30"},   {8, 1, "8"},      {10, 1, "*"},      {99999, 5, "99999"}, {100000, 5, "*****"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.width));
        EXPECT_EQ(integerField(c.value, c.width), c.shown);
    }
}

struct ConsoleFixture {
    explicit ConsoleFixture(const std::string& typed) : in(typed), console(in, out) {}
    std::istringstream in;
    std::ostringstream out;
    Console console;
};

TEST(ConsoleOutput, TextLinesSpacersAndClearScreen)
{
    ConsoleFixture f("");
    f.console.writeTextLine("  Is there any interruption ");
    f.console.spacerLine();
    f.console.writeTextLine("     ");
    EXPECT_EQ(f.out.str(), "   Is there any interruption \n  \n      \n");

    ConsoleFixture clear("");
    clear.console.clearScreen();
    EXPECT_EQ(clear.out.str(), std::string(37, '\n'));
}

TEST(ConsoleOutput, FormattedOutputLineBreaksGiveEmptyLines)
{
    ConsoleFixture f("");
    f.console.lineBreak().blanks(2).text("x").field(5, 3).lineBreak(3).endLine();
    EXPECT_EQ(f.out.str(), "\n  x  5\n\n\n\n");
}

YesNoQuestion sampleQuestion()
{
    return {
        [](Console& c) { c.writeTextLine("Q"); },
        [](Console& c) { c.text("?"); },
        nullptr,
        [](Console& c) { c.writeTextLine("again"); },
    };
}

TEST(AskYesNo, OnlyTheFirstCharacterAsTypedCounts)
{
    struct Case {
        const char* typed;
        bool yes;
        int complaints;
    } const cases[] = {
        {"yes please\n", true, 0}, {"Y\n", true, 0}, {"n\n", false, 0}, {"Nope\n", false, 0},
        {" y\nn\n", false, 1},     {"\ny\n", true, 1}, {"x\n1\nY\n", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ConsoleFixture f(c.typed);
        EXPECT_EQ(askYesNo(f.console, sampleQuestion()), c.yes);
        std::string expected;
        for (int i = 0; i < c.complaints; ++i) expected += " Q\n? again\n";
        EXPECT_EQ(f.out.str(), expected + " Q\n?");
    }
}

TEST(AskYesNo, EndOfInputStops)
{
    ConsoleFixture f("x\n");
    EXPECT_THROW(askYesNo(f.console, sampleQuestion()), StopProgram);
}

TEST(NumberEntry, TwoIntegersInEveryAcceptedLayout)
{
    for (const char* typed : {"14,3\n", "14 3\n", "14\n3\n", "  14 ,  3\n", "\n\n14,\n3\n", "+14,3 9 9\n",
                              "14,3,\n", "\t14\t3\r\n"}) {
        SCOPED_TRACE(typed);
        ConsoleFixture f(typed);
        EXPECT_EQ(f.console.readIntegers(2), (std::vector<std::int32_t>{14, 3}));
    }
}

TEST(NumberEntry, RestOfTheLineIsNotCarriedOver)
{
    ConsoleFixture f("10,2,7\n5\n");
    EXPECT_EQ(f.console.readIntegers(2), (std::vector<std::int32_t>{10, 2}));
    EXPECT_EQ(f.console.readInteger(), 5);
}

TEST(NumberEntry, RealsWithOrWithoutPointAndExponent)
{
    struct Case {
        const char* typed;
        float value;
    } const cases[] = {
        {"250\n", 250.0f}, {"249.5\n", 249.5f}, {"-0.25\n", -0.25f}, {"1.25E1\n", 12.5f},
        {"2.5e2 rest\n", 250.0f}, {".5\n", 0.5f}, {"7.\n", 7.0f}, {"+3E+1\n", 30.0f}, {"0.1\n", 0.1f},
        {"1e-46\n", 0.0f}, {"-1e-400\n", -0.0f}, {"0.000000000000000000000000000000000000000000000000001\n", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ConsoleFixture f(c.typed);
        EXPECT_EQ(f.console.readReal(), c.value);
    }
}

TEST(NumberEntry, MalformedOrMissingNumbersStop)
{
    for (const char* typed : {"abc\n", "5.0\n", "2147483648\n", "-2147483649\n", "1,,2\n", ",5\n", "2*5\n", "5/\n",
                              "0x10\n", "", "\n\n"}) {
        SCOPED_TRACE(typed);
        ConsoleFixture f(typed);
        EXPECT_THROW(f.console.readIntegers(2), StopProgram);
    }
    for (const char* typed : {"nan\n", "inf\n", "0x1p3\n", "1e39\n", "1e400\n", "10000000000000000000000000000000000000000000000000e-5\n", "1.2.3\n", "e5\n", "1e\n", "--1\n", ""}) {
        SCOPED_TRACE(typed);
        ConsoleFixture f(typed);
        EXPECT_THROW(f.console.readReal(), StopProgram);
    }
}

TEST(NumberEntry, ThirtyTwoBitLimitsAreAccepted)
{
    ConsoleFixture f("2147483647 -2147483648\n");
    EXPECT_EQ(f.console.readIntegers(2), (std::vector<std::int32_t>{2147483647, -2147483647 - 1}));
}

} // namespace
