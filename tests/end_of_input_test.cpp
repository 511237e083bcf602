// The input may end at any prompt: typed from a script that is too short, or
// a pipe that closes. For every dialogue path of both programs, the input is
// cut after each of its lines in turn, so that it ends at every prompt the
// path shows. Each cut run must stop with status 1 and one line on the error
// stream saying the input ended, and PARBALL and PAROVER must hold either
// what they held before the run or one whole table of the path, never part
// of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/dialogue.h"
#include "support/par_table_shape.h"
#include "support/text_count.h"

namespace {

struct DialoguePath {
    const char* name;
    const MatchFormat& format;
    std::vector<std::string> lines;  // every answer of the path, in order
    // Line counts of the whole tables the path writes (first tables, and the
    // revised tables of an interrupted chase); the last of each is what the
    // files hold when the path runs to the end.
    std::vector<int> parBallLines;
    std::vector<int> parOverLines;
};

const DialoguePath paths[] = {
    {"OdiUninterrupted", odiFormat, {"", "50", "n", "250", "n", "n", "n"}, {303}, {53}},
    {"T20Uninterrupted", t20Format, {"", "20", "n", "150", "n", "n", "n"}, {123}, {23}},
    {"OdiFirstInningsTwoStoppages",
     odiFormat,
     {"", "50", "y", "20,0", "2", "45,0", "y", "30,3", "4", "40,0", "n", "210.5", "", "n", "n", "n"},
     {243},
     {43}},
    {"T20FirstInningsTwoStoppages",
     t20Format,
     {"", "20", "y", "5,0", "1", "18,0", "y", "10,3", "3", "15,0", "n", "130", "", "n", "n", "n"},
     {93},
     {18}},
    {"OdiBeforeTeam2", odiFormat, {"", "50", "n", "250", "y", "40", "n", "n"}, {243}, {43}},
    {"T20BeforeTeam2", t20Format, {"", "20", "n", "150", "y", "12", "n", "n"}, {75}, {15}},
    {"OdiChaseTwoStoppagesWithResult",
     odiFormat,
     {"", "50", "n", "250", "n", "y", "30,0", "3", "40,0", "5", "y", "35,0", "4", "35,0", "0", "140", "n"},
     {303, 34},
     {53, 9}},
    {"T20ChaseTwoStoppagesWithResult",
     t20Format,
     {"", "20", "n", "150", "n", "y", "10,0", "3", "15,0", "5", "y", "12,0", "4", "12,0", "0", "100", "n"},
     {123, 22},
     {23, 7}},
    {"OdiChasePlayGoesOn",
     odiFormat,
     {"", "50", "n", "250", "n", "y", "30,0", "3", "40,0", "5", "n", "n"},
     {303, 64},
     {53, 14}},
    {"OdiRefusals",
     odiFormat,
     {"",     "51",   "0",  "50", "x",    "n",    "250", "q", "n", "z", "y",
      "60,0", "30,0", "10", "3",  "55,0", "40,0", "0",   "?", "n", "m", "n"},
     {303, 64},
     {53, 14}},
    {"T20Refusals",
     t20Format,
     {"", "21", "0", "20", "x", "y", "-1,0", "5,0", "10", "1", "21,0", "18,0", "q", "n", "130", "", "z", "n", "n", "n"},
     {111},
     {21}},
    {"OdiTwoCases",
     odiFormat,
     {"", "50", "n", "250", "n", "n", "y", "", "30", "n", "100", "y", "20", "n", "n"},
     {303, 123},
     {53, 23}},
};

const std::map<std::string, std::string> earlierFiles = {
    {"PARBALL", "PARBALL of an earlier run\n"},
    {"PAROVER", "PAROVER of an earlier run\n"},
};

std::string typed(const std::vector<std::string>& lines, std::size_t count)
{
    std::string input;
    for (std::size_t i = 0; i < count; ++i) input += lines[i] + "\n";
    return input;
}

void expectEarlierOrWhole(const MemoryRun& run, const std::string& name, const std::vector<int>& lineCounts)
{
    ASSERT_EQ(run.parFiles.count(name), 1u) << name;
    const std::string& content = run.parFiles.at(name);
    if (content == earlierFiles.at(name)) return;
    EXPECT_EQ(parTableFault(name, content), "") << name << ":\n" << content;
    EXPECT_NE(std::find(lineCounts.begin(), lineCounts.end(), lineCount(content)), lineCounts.end())
        << name << " holds " << lineCount(content) << " lines";
}

class EndOfInput : public ::testing::TestWithParam<DialoguePath> {};

TEST_P(EndOfInput, AtEveryPromptStopsWithOneLineAndLeavesWholeTables)
{
    const DialoguePath& path = GetParam();

    // Uncut, the path runs to the end and leaves its last tables.
    const MemoryRun whole = runInMemory(path.format, typed(path.lines, path.lines.size()), smoothTable(), earlierFiles);
    ASSERT_EQ(whole.status, 0) << whole.errors;
    EXPECT_EQ(lineCount(whole.parFiles.at("PARBALL")), path.parBallLines.back());
    EXPECT_EQ(lineCount(whole.parFiles.at("PAROVER")), path.parOverLines.back());

    std::set<std::string> promptsReached;
    for (std::size_t count = 0; count < path.lines.size(); ++count) {
        SCOPED_TRACE("input cut after " + std::to_string(count) + " lines");
        const MemoryRun run = runInMemory(path.format, typed(path.lines, count), smoothTable(), earlierFiles);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(lineCount(run.errors), 1) << run.errors;
        ASSERT_FALSE(run.errors.empty());
        EXPECT_EQ(run.errors.back(), '\n');
        EXPECT_NE(run.errors.find("input ended"), std::string::npos) << run.errors;
        // The run got as far as the uncut one before the input ended.
        EXPECT_EQ(whole.console.compare(0, run.console.size(), run.console), 0) << run.console;
        promptsReached.insert(run.console.substr(run.console.rfind('\n') + 1));
        expectEarlierOrWhole(run, "PARBALL", path.parBallLines);
        expectEarlierOrWhole(run, "PAROVER", path.parOverLines);
    }
    // Every cut ended at a prompt of its own (or the wait for Enter).
    EXPECT_GE(promptsReached.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(EveryPath, EndOfInput, ::testing::ValuesIn(paths),
                         [](const ::testing::TestParamInfo<DialoguePath>& param) { return param.param.name; });

}  // namespace

namespace {

TEST(ParTableShape, WholeTablesPassAndEveryKindOfPartOneFails)
{
    const MemoryRun run = runInMemory(odiFormat, "\n50\nn\n250\nn\nn\nn\n", smoothTable());
    const std::string parBall = run.parFiles.at("PARBALL");
    const std::string parOver = run.parFiles.at("PAROVER");
    const std::string heading = parBall.substr(0, parBall.find('\n') + 1);
    const auto withoutLine = [](const std::string& text, int line) {
        std::size_t start = 0;
        for (int i = 0; i < line; ++i) start = text.find('\n', start) + 1;
        return text.substr(0, start) + text.substr(text.find('\n', start) + 1);
    };
    struct Case {
        const char* what;
        const char* name;
        std::string content;
        bool whole;
    } const cases[] = {
        {"whole PARBALL", "PARBALL", parBall, true},
        {"whole PAROVER", "PAROVER", parOver, true},
        {"PAROVER of fewer than 6 balls", "PAROVER", heading, true},
        {"cut inside the last row", "PARBALL", parBall.substr(0, parBall.size() - 10), false},
        {"cut inside a row in the middle", "PAROVER", parOver.substr(0, parOver.size() / 2), false},
        {"last line end missing", "PARBALL", parBall.substr(0, parBall.size() - 1), false},
        {"a row missing in the middle", "PARBALL", withoutLine(parBall, 100), false},
        {"an over missing in the middle", "PAROVER", withoutLine(parOver, 20), false},
        {"two tables one after the other", "PARBALL", parBall + parBall, false},
        {"PARBALL heading alone", "PARBALL", heading, false},
        {"heading without the wicket-number row", "PARBALL", heading + parBall.substr(heading.size() + 74), false},
        {"rows of PARBALL in PAROVER", "PAROVER", parBall, false},
        {"empty", "PARBALL", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parTableFault(c.name, c.content).empty(), c.whole) << parTableFault(c.name, c.content);
    }
}

}  // namespace
