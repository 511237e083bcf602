// Console conventions: integer fields, text lines, yes/no questions and the
// free-form number entry.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <streambuf>

#include "driver/console.h"
#include "ground/free_form_reader.h"
#include "ground/integer_field.h"
#include "ground/quoted_entry.h"
#include "ground/stop.h"
#include "support/dialogue.h"
#include "support/memory_run.h"
#include "support/stop_message.h"

namespace {

// One row of the table below: a number, the column width it must fit, and the exact text expected,
// blanks included.
struct FieldCase {
    std::int64_t value;
    int width;
    const char* shown;
};

TEST(IntegerField, RightAlignsOrFillsWithAsterisks)
{
    // The sign takes a column like a digit. So -5 fits width 2 but gives "*" in width 1, and -123
    // needs four columns and gives "***" in width 3. A value that does not fit is never cut or
    // widened: the result keeps the asked width, as 1234 in 3 shows.
    const FieldCase cases[] = {
        {7, 3, "  7"},   {0, 1, "0"},      {1234, 3, "***"},  {-5, 2, "-5"},       {-5, 1, "*"},
        {999, 3, "999"}, {1000, 3, "***"}, {251, 5, "  251"}, {-12, 3, "-12"},     {-123, 3, "***"},
        {30, 2, "30"},   {8, 1, "8"},      {10, 1, "*"},      {99999, 5, "99999"}, {100000, 5, "*****"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.width));
        EXPECT_EQ(integerField(c.value, c.width), c.shown);
    }
}

// A console on strings: what is typed is fixed at the start, and what is shown piles up in out.
// The streams must stay declared before the console, because members are built in declaration
// order and the console is built on both of them.
struct ConsoleFixture {
    explicit ConsoleFixture(const std::string& typed) : in(typed), console(in, out) {}
    std::istringstream in;
    std::ostringstream out;
    Console console;
};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line end and still returns a last line that has none, so a prompt left
    // open at the end of the output counts as a line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The title screens of the two programs, as far as the wait for Enter, are
// text lines (each with its leading blank) and differ only where the format
// has a text of its own: lines 5, 13, 15, 16, 19, 20 and 22 and the wait
// line; 13, 15, 16 and 22 by one leading blank, the wait line by six.
TEST(ConsoleOutput, TheTitleScreensDifferOnlyInTheFormatsOwnLines)
{
    const std::vector<std::string> odi = linesOf(runInMemory(odiFormat, "", smoothTable()).console);
    const std::vector<std::string> t20 = linesOf(runInMemory(t20Format, "", smoothTable()).console);
    // These two are assertions, not expectations, because the loop below indexes both lists up to
    // 25 and must not run on shorter ones.
    ASSERT_EQ(odi.size(), 25u);
    ASSERT_EQ(t20.size(), 25u);
    // Maps a line number, counted from 1, to how many more leading blanks the odi line has than
    // the t20 line. Zero means the wording itself differs, so only inequality is checked.
    const std::map<int, int> ownLines = {{5, 0}, {13, 1}, {15, 1}, {16, 1}, {19, 0}, {20, 0}, {22, 1}, {25, 6}};
    for (int number = 1; number <= 25; ++number) {
        SCOPED_TRACE(number);
        const std::string& o = odi[static_cast<std::size_t>(number - 1)];
        const std::string& t = t20[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(o.front(), ' ');
        const auto own = ownLines.find(number);
        if (own == ownLines.end()) {
            EXPECT_EQ(o, t);
            continue;
        }
        EXPECT_NE(o, t);
        const auto blanks = static_cast<std::size_t>(own->second);
        if (blanks > 0) {
            EXPECT_EQ(o, std::string(blanks, ' ') + t);
        }
    }
}

// After the wait for Enter the screen is cleared with 37 empty lines, and
// the quota question starts on a fresh text line.
TEST(ConsoleOutput, TheTitleScreenIsClearedWith37EmptyLines)
{
    for (const MatchFormat* format : matchFormats) {
        SCOPED_TRACE(format->facts.calibrationFileName);
        // The single Enter answers the wait. The input then ends, so the output still holds the
        // cleared screen and the start of the quota question.
        const std::string out = runInMemory(*format, "\n", smoothTable()).console;
        const std::string wait = std::string(" ") + std::string(format->waitText) + "\n";
        const auto cleared = out.find(wait);
        // The position is used in substr below, which is meaningless when the wait line was not
        // found, so the test must end here.
        ASSERT_NE(cleared, std::string::npos) << out;
        // Taking 38 characters pins the count from both sides: 37 line ends, then the leading
        // blank of the next text line. A 36th or 38th empty line would put the wrong character in
        // one of these places.
        EXPECT_EQ(out.substr(cleared + wait.size(), 38), std::string(37, '\n') + " ") << out;
    }
}

TEST(ConsoleOutput, FormattedOutputLineBreaksGiveEmptyLines)
{
    ConsoleFixture f("");
    // Traced: one line end, two blanks, "x", then 5 right-aligned in three columns as "  5". The
    // last lineBreak adds three line ends and endLine a fourth; the first of the four closes the
    // line with the 5, which leaves three empty lines.
    f.console.lineBreak().blanks(2).text("x").field(5, 3).lineBreak(3).endLine();
    EXPECT_EQ(f.out.str(), "\n  x  5\n\n\n\n");
}

// A small question whose parts are easy to spot in the output: the first two strings are shown
// before an answer is read, the last one after an answer that is refused.
YesNoQuestion sampleQuestion()
{
    return {" Q\n", "?", "", " again\n"};
}

TEST(AskYesNo, OnlyTheFirstCharacterAsTypedCounts)
{
    // The complaints field counts the lines refused before a usable answer. A leading blank is not
    // skipped, so " y" is refused, and so is an empty line, while "Nope" is a no by its first
    // letter.
    struct Case {
        const char* typed;
        bool yes;
        int complaints;
    } const cases[] = {
        {"yes please\n", true, 0}, {"Y\n", true, 0},   {"n\n", false, 0},      {"Nope\n", false, 0},
        {" y\nn\n", false, 1},     {"\ny\n", true, 1}, {"x\n1\nY\n", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ConsoleFixture f(c.typed);
        EXPECT_EQ(askYesNo(f.console, sampleQuestion()), c.yes);
        std::string expected;
        // A refused line costs the whole round: question, prompt and complaint, and then the
        // question again from its first line. For "x\n1\nY\n" that makes two full rounds before
        // the last, uncomplaining one.
        for (int i = 0; i < c.complaints; ++i) expected += " Q\n? again\n";
        EXPECT_EQ(f.out.str(), expected + " Q\n?");
    }
}

TEST(AskYesNo, EndOfInputStops)
{
    // The "x" is refused and the question asked again, this time with no input left. Without the
    // stop, the asking would go round for ever.
    ConsoleFixture f("x\n");
    EXPECT_THROW(askYesNo(f.console, sampleQuestion()), StopProgram);
}

TEST(NumberEntry, TwoIntegersInEveryAcceptedLayout)
{
    // One comma, blanks, tabs, line ends or a mix of them may part the two values, and empty lines
    // before the first are skipped. A plus sign is allowed, and whatever follows the second value
    // on its line is ignored, as with "+14,3 9 9".
    for (const char* typed :
         {"14,3\n", "14 3\n", "14\n3\n", "  14 ,  3\n", "\n\n14,\n3\n", "+14,3 9 9\n", "14,3,\n", "\t14\t3\r\n"}) {
        SCOPED_TRACE(typed);
        ConsoleFixture f(typed);
        // The extra parentheses around the vector are needed: the preprocessor does not see braces
        // as grouping and would split the macro's arguments at the comma inside them.
        EXPECT_EQ(f.console.readIntegers(2), (std::vector<std::int32_t>{14, 3}));
    }
}

TEST(NumberEntry, RestOfTheLineIsNotCarriedOver)
{
    // If the 7 stayed in the input, the second read would return it instead of the 5 on the next
    // line.
    ConsoleFixture f("10,2,7\n5\n");
    EXPECT_EQ(f.console.readIntegers(2), (std::vector<std::int32_t>{10, 2}));
    EXPECT_EQ(f.console.readInteger(), 5);
}

TEST(NumberEntry, RealsWithOrWithoutPointAndExponent)
{
    struct Case {
        const char* typed;
        // Values too small for single precision, such as 1e-46 or even -1e-400, are taken as zero
        // and not refused. Values too large do stop the program, as the next test shows.
        float value;
    } const cases[] = {
        {"250\n", 250.0f},        {"249.5\n", 249.5f},
        {"-0.25\n", -0.25f},      {"1.25E1\n", 12.5f},
        {"2.5e2 rest\n", 250.0f}, {".5\n", 0.5f},
        {"7.\n", 7.0f},           {"+3E+1\n", 30.0f},
        {"0.1\n", 0.1f},          {"1e-46\n", 0.0f},
        {"-1e-400\n", -0.0f},     {"0.000000000000000000000000000000000000000000000000001\n", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ConsoleFixture f(c.typed);
        // The comparison is exact, so "0.1" must be rounded to the same single-precision value the
        // compiler gives 0.1f.
        EXPECT_EQ(f.console.readReal(), c.value);
    }
}

TEST(NumberEntry, MalformedOrMissingNumbersStop)
{
    // The two ten-digit cases lie one step outside the 32-bit range on either side. A whole number
    // may not carry a point, even in 5.0, and a repeat count such as 2*5 or a closing slash has no
    // special meaning here. The last two cases simply run out of input.
    for (const char* typed :
         {"abc\n", "5.0\n", "2147483648\n", "-2147483649\n", "1,,2\n", ",5\n", "2*5\n", "5/\n", "0x10\n", "", "\n\n"}) {
        SCOPED_TRACE(typed);
        ConsoleFixture f(typed);
        EXPECT_THROW(f.console.readIntegers(2), StopProgram);
    }
    // Here 1e39 is above the single-precision maximum of about 3.4e38, and 1e400 is beyond double
    // precision too. The long row of digits shows that a negative exponent does not rescue a value
    // that is still too large. Words and hexadecimal forms, which the C library's conversions
    // accept, are refused.
    for (const char* typed :
         {"nan\n", "inf\n", "0x1p3\n", "1e39\n", "1e400\n", "10000000000000000000000000000000000000000000000000e-5\n",
          "1.2.3\n", "e5\n", "1e\n", "--1\n", ""}) {
        SCOPED_TRACE(typed);
        ConsoleFixture f(typed);
        EXPECT_THROW(f.console.readReal(), StopProgram);
    }
}

TEST(NumberEntry, ThirtyTwoBitLimitsAreAccepted)
{
    ConsoleFixture f("2147483647 -2147483648\n");
    // The lowest value is written as a subtraction because 2147483648 on its own does not fit a
    // 32-bit int, and the minus sign would be applied only afterwards.
    EXPECT_EQ(f.console.readIntegers(2), (std::vector<std::int32_t>{2147483647, -2147483647 - 1}));
}

// The message an entry stops the program with, or "" when it is taken.
std::string entryStopMessage(const std::function<void(Console&)>& read, const std::string& typed)
{
    ConsoleFixture f(typed);
    return stopMessageOf([&] { read(f.console); });
}

// Together with readOneReal, this drops the value read, so the tables below can hold plain
// functions and look only at the stop message.
void readTwoIntegers(Console& console)
{
    console.readIntegers(2);
}
void readOneReal(Console& console)
{
    console.readReal();
}

// At most one comma may stand between two values, whatever blanks and line ends surround it. Two
// commas always leave an empty value, even with a line end between them, and the message then
// shows that line end as a visible \n.
TEST(NumberEntry, ALineEndBeforeACommaIsOneSeparatorLikeBlanks)
{
    struct Case {
        const char* name;
        std::string typed;
        std::vector<std::int32_t> values;  // empty: refused with `said`
        std::string said;
    } const cases[] = {
        {"blanks before the comma", "30 ,2\n", {30, 2}, ""},
        {"comma at the end of the line", "30,\n2\n", {30, 2}, ""},
        {"comma at the start of the next line", "30\n,2\n", {30, 2}, ""},
        {"blanks and empty lines before the comma", "30  \n\n  , 2\n", {30, 2}, ""},
        {"two-character line ends", "30\r\n,2\r\n", {30, 2}, ""},
        {"two commas on one line",
         "30,,2\n",
         {},
         "An empty value between two commas in \"30,,2\" is not a number; the program stops."},
        {"two commas with blanks between",
         "30 , ,2\n",
         {},
         "An empty value between two commas in \"30 , ,2\" is not a number; the program stops."},
        {"comma, line end, comma",
         "30,\n,2\n",
         {},
         "An empty value between two commas in \"30,\\n,2\" is not a number; the program stops."},
        {"comma before any value",
         "\n  ,30,2\n",
         {},
         "An empty value before the comma in \",30,2\" is not a number; the program stops."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 7 on a line of its own is there for the accepted cases, to prove that the entry used
        // up its own lines and no more. Refused cases are run on the bare typed text instead.
        ConsoleFixture f(c.typed + "7\n");
        if (c.values.empty()) {
            EXPECT_EQ(entryStopMessage(readTwoIntegers, c.typed), c.said);
            continue;
        }
        EXPECT_EQ(f.console.readIntegers(2), c.values);
        EXPECT_EQ(f.console.readInteger(), 7) << "the next entry starts on the next line";
    }
    // A comma that would part the values of an entry does not reach back into
    // the entry before it.
    ConsoleFixture f("30\n,2\n");
    EXPECT_EQ(f.console.readInteger(), 30);
    // The first entry ended with the line of the 30, so the comma now stands before any value of
    // the second entry and is refused as an empty value.
    EXPECT_THROW(f.console.readInteger(), StopProgram);
}

TEST(StopMessages, TheEntryIsShownWithControlBytesVisibleAndCutShort)
{
    // Forty characters is the most of an entry that a message shows, so this string is the longest
    // number quoted without the "..." mark.
    const std::string fortyNines(40, '9');
    struct Case {
        const char* name;
        std::function<void(Console&)> read;
        // Literals in this column are split after an escape when a digit follows, since "\x075"
        // would be read as one escape and not as a bell and a 5. The entry with a NUL needs an
        // explicit length, because a plain C string would end at that byte.
        std::string typed;
        // The limit of forty counts the characters as shown, so a control byte uses four. After 38
        // ones, \x01 would reach 42 and is left out whole, giving 38 ones and the mark. In the
        // long line of commas, "1," and 38 more commas make up the forty.
        std::string said;
    } const cases[] = {
        {"a NUL inside a number", readTwoIntegers,
         std::string("5\0"
                     "0\n",
                     3),
         R"("5\x000" is not a whole number within the program's range; the program stops.)"},
        {"an escape sequence", readOneReal,
         "\x1b[2J\x1b]0;title\x07"
         "5\n",
         R"("\x1b[2J\x1b]0;title\x075" is not a number within the program's range; the program stops.)"},
        {"quote and backslash", readTwoIntegers, "\"5\\\n",
         R"("\"5\\" is not a whole number within the program's range; the program stops.)"},
        {"bytes beyond ASCII", readOneReal,
         "\xc3\xa9\x9b"
         "5\n",
         R"("\xc3\xa9\x9b5" is not a number within the program's range; the program stops.)"},
        {"forty characters shown whole", readTwoIntegers, fortyNines + "\n",
         "\"" + fortyNines + "\" is not a whole number within the program's range; the program stops."},
        {"forty-one characters cut", readTwoIntegers, fortyNines + "9\n",
         "\"" + fortyNines + "\"... is not a whole number within the program's range; the program stops."},
        {"an escape is not split by the cut", readOneReal, std::string(38, '1') + "\x01\n",
         "\"" + std::string(38, '1') + "\"... is not a number within the program's range; the program stops."},
        {"a token of ten million characters", readOneReal, std::string(10'000'000, '9') + "\n",
         "\"" + fortyNines + "\"... is too long to be a number; the program stops."},
        {"an empty value in a line of control bytes", readTwoIntegers, "1,,\x1b[31m\n",
         R"(An empty value between two commas in "1,,\x1b[31m" is not a number; the program stops.)"},
        {"an empty value in a long line", readTwoIntegers, "1," + std::string(100, ',') + "\n",
         "An empty value between two commas in \"1," + std::string(38, ',') +
             "\"... is not a number; the program stops."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string said = entryStopMessage(c.read, c.typed);
        EXPECT_EQ(said, c.said);
        // A second, independent check on the same message: stopMessageFault gets the typed text as
        // well and must find nothing to object to.
        EXPECT_EQ(stopMessageFault(said, c.typed), "") << said;
    }
}

TEST(StopMessages, ASlipTypicalOfAnEntryIsNamedWithHowToTypeIt)
{
    const auto oversAndBalls = [](Console& console) { console.readOversAndBalls(); };
    // With MoreOnTheLine::refused, a further value or word on the line is an error, where the
    // plain readInteger further down drops it. A comma or blanks with nothing after them are still
    // taken, so "240," passes and "240,5" does not.
    const auto runs = [](Console& console) { console.readReal(MoreOnTheLine::refused); };
    const auto wholeRuns = [](Console& console) { console.readInteger(MoreOnTheLine::refused); };
    const auto wickets = [](Console& console) { console.readInteger(); };
    const std::string stops = "; the program stops.";
    // Advice is given only where the slip has one clear reading. "1O.3" becomes 10,3 with both
    // slips named, but "OK" would not be a number even with a zero, and "-10.3" has a sign, so
    // both get the general message. A point in the balls, as in "30,0.5", gets no comma advice
    // either, since the comma is already there.
    struct Case {
        const char* name;
        std::function<void(Console&)> read;
        std::string typed;
        std::string said;  // empty: taken
    } const cases[] = {
        {"a point between overs and balls", oversAndBalls, "10.3\n",
         "\"10.3\" has a point where overs and balls take a comma: type 10,3" + stops},
        {"a letter O and a point", oversAndBalls, "1O.3\n",
         "\"1O.3\" has the letter O in place of a zero, and a point where overs and balls take a comma: type 10,3" +
             stops},
        {"a letter o in the overs", oversAndBalls, "5o,2\n",
         "\"5o\" has the letter o in place of a zero: type the overs as 50, then a comma and the balls" + stops},
        {"a letter O for the balls", oversAndBalls, "30,O\n",
         "\"O\" has the letter O in place of a zero: type 0" + stops},
        {"a point in the balls", oversAndBalls, "30,0.5\n",
         "\"0.5\" is not a whole number within the program's range" + stops},
        {"a point and a sign", oversAndBalls, "-10.3\n",
         "\"-10.3\" is not a whole number within the program's range" + stops},
        {"a letter O in a whole number", wickets, "O\n", "\"O\" has the letter O in place of a zero: type 0" + stops},
        {"a letter O in runs", runs, "2O5.5\n", "\"2O5.5\" has the letter O in place of a zero: type 205.5" + stops},
        {"letters that are not zeros", runs, "OK\n", "\"OK\" is not a number within the program's range" + stops},
        {"runs with a comma", runs, "240,5\n",
         "\"240,5\" is more than one number: type one number, with a point before any fraction" + stops},
        {"runs with blanks", runs, "  24 0  \n",
         "\"24 0\" is more than one number: type one number, with a point before any fraction" + stops},
        {"runs then a word", runs, "240 runs\n",
         "\"240 runs\" is more than one number: type one number, with a point before any fraction" + stops},
        {"whole runs with a comma", wholeRuns, "0,5\n",
         "\"0,5\" is more than one number: type one whole number" + stops},
        {"runs with a comma after them", runs, "240,\n", ""},
        {"runs with blanks after them", runs, "240  \n", ""},
        {"overs and balls on two lines", oversAndBalls, "30\n0\n", ""},
        {"more after the balls", oversAndBalls, "30,0,7\n", ""},
        {"more after the wickets", wickets, "3,5\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string said = entryStopMessage(c.read, c.typed);
        EXPECT_EQ(said, c.said);
        // An empty string means the entry was taken, so there is no message to judge.
        if (!said.empty()) {
            EXPECT_EQ(stopMessageFault(said, c.typed), "") << said;
        }
    }
}

// The examples of web/README.md's list of what the page refuses but the
// console takes: in each item, those before its first parenthesis.
std::vector<std::string> pageOnlyRefusals()
{
    // The path comes from the build as a macro. If the file cannot be opened, the loop below reads
    // nothing and the returned list is empty, which the comparison in the next test reports as a
    // difference.
    std::ifstream readme(KARVO_WEB_README);
    std::vector<std::string> examples;
    std::string item;
    bool inList = false;
    const auto takeExamples = [&examples](const std::string& text) {
        // Without a parenthesis, find gives npos and substr keeps the whole item.
        const std::string before = text.substr(0, text.find('('));
        for (std::size_t open = before.find('`'); open != std::string::npos; open = before.find('`', open + 1)) {
            const std::size_t close = before.find('`', open + 1);
            if (close == std::string::npos) break;
            examples.push_back(before.substr(open + 1, close - open - 1));
            // Moving on to the closing backtick keeps the marks in pairs; otherwise the text
            // between two examples would be taken for an example.
            open = close;
        }
    };
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("Where the page refuses what the console accepts")) inList = true;
        if (!inList) continue;
        // An item can run over several lines, so it is gathered first and searched only when the
        // next item or an empty line ends it. That lets a parenthesis or a pair of backticks span
        // a line break. The last item needs the empty line that closes the list.
        if (line.starts_with("- ") || line.empty()) {
            takeExamples(item);
            item.clear();
        }
        // The empty line between the introduction and the first item must not end the search, so
        // an empty line counts as the end only once an example has been found.
        if (line.empty() && !examples.empty()) break;
        item += " " + line;
    }
    return examples;
}

TEST(NumberEntry, WhatOnlyThePageRefusesIsStillTakenByTheConsole)
{
    // The rows must stand in the same order as the examples in web/README.md, since the two lists
    // are compared element by element at the end. A new example there needs a row here.
    struct Case {
        std::string typed;
        bool oversAndBalls;
        std::vector<std::int32_t> values;
    } const cases[] = {
        {"30 2", true, {30, 2}},
        {"30,2,7", true, {30, 2}},
        {"3,5", false, {3}},
        {"3 5", false, {3}},
    };
    std::vector<std::string> known;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        known.push_back(c.typed);
        ConsoleFixture f(c.typed + "\n7\n");
        // The single integer is wrapped in a vector so that both branches have one type and can be
        // compared with the same expected values.
        EXPECT_EQ(c.oversAndBalls ? f.console.readOversAndBalls() : std::vector<std::int32_t>{f.console.readInteger()},
                  c.values);
        EXPECT_EQ(f.console.readInteger(), 7) << "the rest of the line is dropped";
    }
    EXPECT_EQ(pageOnlyRefusals(), known) << "the list in web/README.md and this table differ";
}

TEST(StopMessages, TheJudgeOfStopMessagesRefusesEveryKindOfFault)
{
    // The judge the fuzz targets use: what it must refuse and what not.
    struct Case {
        const char* name;
        std::string message;
        // True when the judge should find no fault. The second row has "too long" inside the
        // quotes, which must not be mistaken for the reason; the row with 41 nines is one
        // character over what a quote may show, and "too long" without "..." contradicts itself.
        bool sound;
    } const cases[] = {
        {"a quoted entry", R"("5\x000" is not a whole number within the program's range; the program stops.)", true},
        {"words of a message typed in an entry",
         R"(An empty value before the comma in ",0too long" is not a number; the program stops.)", true},
        {"a raw control byte", "\"5\x1b[2J\" is not a number within the program's range; the program stops.", false},
        {"cut by a NUL", "\"5", false},
        {"no reason", "; the program stops.", false},
        {"a reason of no known kind", "Something went wrong; the program stops.", false},
        {"a quote longer than is shown",
         "\"" + std::string(41, '9') + "\" is not a whole number within the program's range; the program stops.",
         false},
        {"too long without the cut mark", "\"99\" is too long to be a number; the program stops.", false},
        {"two lines", "The input ended before the case was finished; the program stops.\nagain", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(judgeStopMessage(c.message).fault.empty(), c.sound) << judgeStopMessage(c.message).fault;
    }
}

TEST(NumberEntry, NoNumberIsLongerThanTheLongestValue)
{
    // The exact decimal form of the smallest single-precision value fits.
    const std::string exact =
        "1.40129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125e-"
        "45";
    // Stops here if the limit was lowered below this form, since the read that follows would then
    // be refused for its length.
    ASSERT_LE(exact.size(), FreeFormReader::longestValue);
    ConsoleFixture f(exact + "\n");
    // Both sides round to the smallest positive single-precision value, about 1.4e-45, so the long
    // form and the short literal are equal.
    EXPECT_EQ(f.console.readReal(), 1e-45f);

    // Two characters for "0.", then longestValue - 3 zeros and the final 1 make exactly
    // longestValue characters. The extra "0" put in front further down leaves the value as it was
    // and makes it one character too long, so length alone decides.
    const std::string longest = "0." + std::string(FreeFormReader::longestValue - 3, '0') + "1";
    ConsoleFixture atTheLimit(longest + "\n");
    EXPECT_EQ(atTheLimit.console.readReal(), 0.0f);
    const std::string said = entryStopMessage(readOneReal, "0" + longest + "\n");
    EXPECT_NE(said.find("is too long to be a number"), std::string::npos) << said;
}

// Text made as it is read and never held whole: `head`, then `length`
// bytes of `fill`, then `rest`; counts the bytes handed out.
class MadeText : public std::streambuf {
public:
    static constexpr std::size_t chunkSize = 4096;

    // The chunk is filled once and handed out again and again, so memory use stays the same
    // however large the length is.
    MadeText(std::string head, std::uint64_t length, char fill, std::string rest)
        : head_(std::move(head)), left_(length), rest_(std::move(rest))
    {
        std::fill(std::begin(chunk_), std::end(chunk_), fill);
    }
    // Counts what was put in the stream's reach, a chunk at a time, and not what was consumed.
    // Limits checked against it therefore have to allow for a whole chunk.
    std::uint64_t handedOut() const { return handedOut_; }

protected:
    // Called when the stream has used up the last piece. part_ is 0 before the head, 1 during the
    // fill and 2 once the rest has had its turn. The increment sits inside the condition, so an
    // empty head or rest is passed over within the same call. With head "1,," the first call hands
    // out 3 bytes and the next up to 4096.
    int_type underflow() override
    {
        if (part_ == 0 && ++part_ && !head_.empty()) return hand(head_.data(), head_.size());
        if (part_ == 1 && left_ > 0) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(left_, chunkSize));
            left_ -= n;
            return hand(chunk_, n);
        }
        if (part_ == 1 && ++part_ && !rest_.empty()) return hand(rest_.data(), rest_.size());
        return traits_type::eof();
    }

private:
    // Needs n to be at least 1, since it returns the first character. That character stays unread
    // in the buffer, as underflow requires, and to_int_type keeps a byte such as 0xff from looking
    // like the end of input.
    int_type hand(char* text, std::size_t n)
    {
        handedOut_ += n;
        setg(text, text, text + n);
        return traits_type::to_int_type(text[0]);
    }

    // The stream reads straight out of this string, rest_ and chunk_, so they must not change or
    // go away while a stream is reading from the object.
    std::string head_;
    std::uint64_t left_;
    std::string rest_;
    int part_ = 0;
    std::uint64_t handedOut_ = 0;
    char chunk_[chunkSize];
};

TEST(NumberEntry, AnEndlessValueIsRefusedAfterReadingNoMoreThanANumberNeeds)
{
    // Digits without end, as far as an entry can tell: held whole, they
    // would take a quarter of a gigabyte.
    MadeText digits("", std::uint64_t{256} << 20, '7', "");
    std::istream in(&digits);
    std::ostringstream out;
    Console console(in, out);
    const std::string said = stopMessageOf([&] { console.readInteger(); });
    EXPECT_NE(said.find("is too long to be a number"), std::string::npos) << said;
    // The refusal has to come before the buffer is refilled even once, which also means that the
    // longest allowed value must be shorter than a chunk.
    EXPECT_LE(digits.handedOut(), MadeText::chunkSize);

    // The same after an empty value: the message shows the line only as far
    // as it can.
    MadeText afterTwoCommas("1,,", std::uint64_t{256} << 20, 'x', "");
    std::istream typed(&afterTwoCommas);
    Console second(typed, out);
    // The forty characters shown are the three of "1,," and 37 of the fill.
    EXPECT_EQ(stopMessageOf([&] { second.readIntegers(2); }), "An empty value between two commas in \"1,," +
                                                                  std::string(37, 'x') +
                                                                  "\"... is not a number; the program stops.");
    // The head is handed out as a piece of its own, so the bound is its 3 bytes plus one chunk of
    // fill.
    EXPECT_LE(afterTwoCommas.handedOut(), 3 + MadeText::chunkSize);
}

TEST(NumberEntry, AHugeLineIsReadAndDroppedPastWhatTheEntryNeeds)
{
    // 64 times 1024 times 1024, or 67,108,864 bytes, in each of the blocks below.
    constexpr std::uint64_t length = 64u << 20;
    {
        // An answer is the first character of its line.
        MadeText typed("", length, 'y', "\nn\n");
        std::istream in(&typed);
        std::ostringstream out;
        Console console(in, out);
        // The remaining millions of y must be dropped up to the line end, or the second answer
        // would be a y again.
        EXPECT_EQ(console.readAnswer(), 'y');
        EXPECT_EQ(console.readAnswer(), 'n');
    }
    {
        // A line wait, and what follows the last value of an entry.
        MadeText typed("", length, '.', "\n14,3 " + std::string(1000, 'x'));
        std::istream in(&typed);
        std::ostringstream out;
        Console console(in, out);
        console.lineWait();
        EXPECT_EQ(console.readIntegers(2), (std::vector<std::int32_t>{14, 3}));
        EXPECT_THROW(console.readInteger(), StopProgram) << "the input has ended";
    }
    {
        MadeText typed("14,3 ", length, 'x', "\n5\n");
        std::istream in(&typed);
        std::ostringstream out;
        Console console(in, out);
        EXPECT_EQ(console.readIntegers(2), (std::vector<std::int32_t>{14, 3}));
        EXPECT_EQ(console.readInteger(), 5);
    }
    {
        MadeText typed("", length, 'z', "\n");
        std::istream in(&typed);
        FreeFormReader reader(in);
        std::string line;
        ASSERT_TRUE(reader.readLine(line));
        // A long line is cut to longestLineKept characters but consumed to its end, so the next
        // call finds no further line and returns false.
        EXPECT_EQ(line, std::string(FreeFormReader::longestLineKept, 'z'));
        EXPECT_FALSE(reader.readLine(line));
    }
}

// Output that can never be written, like a full disk.
class FullDisk : public std::streambuf {
protected:
    // No buffer is set, so each character written comes here, and the failure returned marks the
    // output stream as bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(ConsoleOutput, OutputThatCannotBeWrittenStopsAtTheNextRead)
{
    const std::function<void(Console&)> reads[] = {
        [](Console& c) { c.readAnswer(); },
        [](Console& c) { c.lineWait(); },
        [](Console& c) { c.readIntegers(2); },
        [](Console& c) { c.readReal(); },
    };
    for (const auto& read : reads) {
        FullDisk disk;
        std::ostream out(&disk);
        // There is input waiting, so a stop cannot come from its end. For the number reads the "y"
        // would be refused with another message, so getting outputLostMessage shows that the
        // output is checked before the entry is judged.
        std::istringstream in("y\n5,6\n");
        Console console(in, out);
        // The write itself must not throw: it stands outside stopMessageOf, so an exception here
        // would fail the test. The loss may show only when the console next reads.
        console.writeTextLine("The target score");
        EXPECT_EQ(stopMessageOf([&] { read(console); }), outputLostMessage);
    }
}

}  // namespace
