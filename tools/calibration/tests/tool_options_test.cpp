// Checks of the calibration tool's command line: what it takes, what it
// refuses before any work starts, and that a file is written whole or not
// at all.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_folder.h"
#include "tool_commands.h"
#include "tool_options.h"
#include "whole_file.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(ToolArguments, GoodLinesGiveTheirOptions)
{
    struct Case {
        Arguments arguments;
        std::function<bool(const ToolCall&)> holds;
    };
    const std::vector<Case> cases{
        {{"fit"}, [](const ToolCall& c) { return c.command == "fit" && c.options.folds == 10; }},
        {{"model", "--data", "/d"}, [](const ToolCall& c) { return c.options.dataDir == "/d"; }},
        {{"holdout", "--folds", "0"}, [](const ToolCall& c) { return c.options.folds == 0; }},
        {{"holdout", "--folds", "12", "--folds", "5"}, [](const ToolCall& c) { return c.options.folds == 5; }},
        {{"interruptions", "--draws", "200"}, [](const ToolCall& c) { return c.options.draws == 200; }},
        {{"interruptions", "--breakdown", "yes", "--models", "no"},
         [](const ToolCall& c) { return c.options.breakdown && !c.options.models && !c.options.plotsOut; }},
        {{"interruptions", "--split", "date", "--t20-cutoff", "2024-06-01"},
         [](const ToolCall& c) {
             return c.options.splitByDate && c.options.of(Format::t20).cutoff == "2024-06-01" &&
                    c.options.of(Format::odi).cutoff == "2021-01-01";
         }},
        {{"fit", "--odi-settings", "quantile=0.45,elasticity=-0.5,weight=1e-1"},
         [](const ToolCall& c) { return c.options.odi.settings == "quantile=0.45,elasticity=-0.5,weight=1e-1"; }},
        {{"fit", "--t20-settings", ""}, [](const ToolCall& c) { return c.options.t20.settings.empty(); }},
        {{"trials", "--odi-grid", "quantile=0.5;weight=0.9,power=2"},
         [](const ToolCall& c) { return c.options.odi.grid == "quantile=0.5;weight=0.9,power=2"; }},
        {{"report", "--plots", "p", "--calibration", "c"},
         [](const ToolCall& c) { return c.options.plotsDir == "p" && c.options.calibrationDir == "c"; }},
        {{"competition", "--competition", "IPL"}, [](const ToolCall& c) { return c.options.judgePool < 0.0; }},
        {{"competition", "--judge-pool", "300"}, [](const ToolCall& c) { return c.options.judgePool == 300.0; }},
        {{"competition", "--judge-pool", "0", "--judge-pool", "all"},
         [](const ToolCall& c) { return c.options.judgePool < 0.0; }},
    };
    ToolOptions defaults;
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& word : c.arguments) {
            line += word + " ";
        }
        SCOPED_TRACE(line);
        try {
            EXPECT_TRUE(c.holds(parseArguments(c.arguments, defaults)));
        } catch (const UsageError& error) {
            ADD_FAILURE() << "refused: " << error.what();
        }
    }
}

// Each refused line names its fault before any data is read; the tool shows
// the usage and ends with status 2.
TEST(ToolArguments, BadLinesAreRefusedWithTheUsage)
{
    const std::vector<Arguments> cases{
        {},
        {"fits"},
        {"fit", "--dat", "x"},
        {"fit", "--data"},
        {"fit", "data", "x"},
        {"holdout", "--folds", ""},
        {"holdout", "--folds", "10x"},
        {"holdout", "--folds", "-1"},
        {"holdout", "--folds", "+3"},
        {"holdout", "--folds", " 3"},
        {"holdout", "--folds", "99999999999"},
        {"interruptions", "--draws", "2.5"},
        {"interruptions", "--breakdown", "y"},
        {"interruptions", "--split", "year"},
        {"holdout", "--odi-cutoff", "2021"},
        {"holdout", "--odi-cutoff", "2021/01/01"},
        {"fit", "--odi-settings", "quantile=0.5x"},
        {"fit", "--odi-settings", "quantile="},
        {"fit", "--odi-settings", "quantile= 0.5"},
        {"fit", "--odi-settings", "quantile=nan"},
        {"fit", "--odi-settings", "quantile=1e999"},
        {"fit", "--odi-settings", "quantile"},
        {"fit", "--t20-settings", "quantil=0.5"},
        {"trials", "--odi-grid", "quantile=0.5;weight=0.9x"},
        {"competition", "--judge-pool", "-1"},
        {"competition", "--judge-pool", "every"},
    };
    ToolOptions defaults;
    defaults.dataDir = "no-such-folder";
    for (const Arguments& arguments : cases) {
        std::string line;
        for (const std::string& word : arguments) {
            line += "[" + word + "] ";
        }
        SCOPED_TRACE(line);
        EXPECT_THROW(static_cast<void>(parseArguments(arguments, defaults)), UsageError);
        std::ostringstream errors;
        EXPECT_EQ(runTool(arguments, defaults, errors), 2);
        EXPECT_NE(errors.str().find("usage: karvo_calibrate"), std::string::npos) << errors.str();
    }
}

// Asked for, the usage goes to standard output with status 0; with anything
// else on the line it is a bad line as any other.
TEST(ToolArguments, HelpPrintsTheUsageAndSucceeds)
{
    const ToolOptions defaults;
    for (const std::string help : {"--help", "-h"}) {
        std::ostringstream errors;
        testing::internal::CaptureStdout();
        EXPECT_EQ(runTool({help}, defaults, errors), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), usageText());
        EXPECT_EQ(errors.str(), "");
    }
    std::ostringstream errors;
    EXPECT_EQ(runTool({"fit", "--help"}, defaults, errors), 2);
}

// Each command reads what it needs in turn and stops at the first thing
// missing: check reads the calibration files alone, fit and model go
// straight to the match data, and every other command first wants the
// published 2002 table. Every command the usage lists has its row here.
TEST(ToolCommands, EachStopsAtTheFirstThingItNeedsThatIsMissing)
{
    const std::string folder = freshScratchFolder();
    ToolOptions defaults;
    defaults.dataDir = folder + "/no-such-download";
    defaults.table2002 = folder + "/no-such-table.csv";
    defaults.calibrationDir = folder + "/no-such-calibration";
    defaults.outDir = folder + "/out";
    defaults.plotsDir = folder + "/plots";
    defaults.scratchDir = folder + "/scratch";
    const std::string noFiles = "cannot read " + defaults.calibrationDir;
    const std::string noData = defaults.dataDir + ": no such archive or folder";
    const std::string noTable = "the 2002 table " + defaults.table2002 + " is missing";
    struct Case {
        std::string command;
        std::string complaint;
    };
    const std::vector<Case> cases{
        {"check", noFiles},       {"fit", noData},      {"model", noData},   {"evaluate", noTable},
        {"report", noTable},      {"holdout", noTable}, {"trials", noTable}, {"interruptions", noTable},
        {"competition", noTable}, {"refresh", noTable}, {"shape", noTable},
    };
    std::set<std::string> listed;
    std::istringstream usage(usageText());
    for (std::string line; std::getline(usage, line);) {
        if (line.size() > 2 && line.compare(0, 2, "  ") == 0 && line[2] != ' ') {
            listed.insert(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    std::set<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        covered.insert(c.command);
        std::ostringstream errors;
        EXPECT_EQ(runTool({c.command}, defaults, errors), 1);
        EXPECT_NE(errors.str().find(c.complaint), std::string::npos) << errors.str();
    }
    EXPECT_EQ(covered, listed);
    std::filesystem::remove_all(folder);
}

TEST(ToolSettings, OverridesTakeWholeNumbers)
{
    const CalibrationOptions options = withOverrides(CalibrationOptions{}, "quantile=0.45,,halflife=8,shrink=-1e-2,");
    EXPECT_DOUBLE_EQ(options.quantile, 0.45);
    EXPECT_DOUBLE_EQ(options.halfLifeYears, 8.0);
    EXPECT_DOUBLE_EQ(options.levelShrink, -0.01);
    EXPECT_DOUBLE_EQ(options.wicketWeight, CalibrationOptions{}.wicketWeight);
}

// Every setting is written so that it reads back exactly; the tail's own
// wicket weight only where it is given, so that the records of files fitted
// without it read as before.
TEST(ToolSettings, SettingsTextReadsBackExactly)
{
    const CalibrationOptions shipped = shippedOptions(Format::t20);
    EXPECT_EQ(settingsText(shipped).find("tail"), std::string::npos) << settingsText(shipped);
    CalibrationOptions tail = withOverrides(shipped, "tailweight=1,tailfrom=5,quantile=0.56");
    const CalibrationOptions back = withOverrides(CalibrationOptions{}, settingsText(tail));
    EXPECT_EQ(settingsText(back), settingsText(tail));
    EXPECT_DOUBLE_EQ(back.tailWeight, 1.0);
    EXPECT_DOUBLE_EQ(back.tailFrom, 5.0);
    EXPECT_DOUBLE_EQ(back.quantile, 0.56);
}

// The defaults the command line starts from, as docs/calibration.md gives
// them: a command line that names no option keeps every one.
TEST(ToolArguments, TheDefaultsAreTheDocumentedOnes)
{
    const ToolOptions options = parseArguments({"holdout"}, ToolOptions{}).options;
    EXPECT_EQ(options.folds, 10);
    EXPECT_EQ(options.odi.cutoff, "2021-01-01");
    EXPECT_EQ(options.t20.cutoff, "2023-01-01");
    for (const FormatOptions* format : {&options.odi, &options.t20}) {
        EXPECT_EQ(format->settings, "");
        EXPECT_EQ(format->grid, "");
    }
    EXPECT_EQ(options.candidates, "");
    EXPECT_FALSE(options.breakdown);
    EXPECT_FALSE(options.models);
    EXPECT_FALSE(options.plotsOut);
    EXPECT_EQ(options.draws, 0);
    EXPECT_FALSE(options.splitByDate);
    EXPECT_EQ(options.players, Players::men);
}

// --players women moves every output folder still at its default to women/
// below it, and the cut-offs to the women's; what was given stays as given,
// and the matches are read from the same downloads as the men's.
TEST(ToolArguments, TheWomensCallFollowsTheirFoldersAndCutoffs)
{
    ToolOptions defaults;
    defaults.dataDir = "data";
    defaults.table2002 = "reference/table.csv";
    defaults.outDir = "out";
    defaults.calibrationDir = "calibration";
    defaults.plotsDir = "plots";
    const ToolOptions women =
        forPlayers(parseArguments({"holdout", "--players", "women", "--out", "mine"}, defaults).options, defaults);
    EXPECT_EQ(women.players, Players::women);
    EXPECT_EQ(women.dataDir, "data");
    EXPECT_EQ(women.outDir, "mine");
    EXPECT_EQ(women.calibrationDir, "calibration/women");
    EXPECT_EQ(women.plotsDir, "plots/women");
    EXPECT_EQ(women.odi.cutoff, "2022-01-01");
    EXPECT_EQ(women.t20.cutoff, "2022-01-01");
    EXPECT_EQ(women.table2002, "reference/table.csv");

    const ToolOptions men = forPlayers(parseArguments({"holdout"}, defaults).options, defaults);
    EXPECT_EQ(men.dataDir, "data");
    EXPECT_EQ(men.odi.cutoff, "2021-01-01");
    EXPECT_EQ(men.table2002, "reference/table.csv");

    EXPECT_THROW(parseArguments({"fit", "--players", "girls"}, defaults), UsageError);
}

// Every setting, each given on its own through either format's option: it
// goes to that format alone and sets its own field, every other field
// keeping its value. The table names every field of CalibrationOptions
// (all of them reals), so a new setting needs its row here.
TEST(ToolSettings, EachSettingSetsItsOwnFieldForItsOwnFormat)
{
    struct Setting {
        const char* key;
        double CalibrationOptions::*field;
    };
    const std::vector<Setting> settings{
        {"quantile", &CalibrationOptions::quantile},         {"weight", &CalibrationOptions::wicketWeight},
        {"power", &CalibrationOptions::weightPower},         {"elasticity", &CalibrationOptions::wicketElasticity},
        {"full", &CalibrationOptions::t20ProgressAtFull},    {"halflife", &CalibrationOptions::halfLifeYears},
        {"progress", &CalibrationOptions::progressPower},    {"progresslevel", &CalibrationOptions::progressLevel},
        {"shrink", &CalibrationOptions::levelShrink},        {"shrinkabove", &CalibrationOptions::levelShrinkAbove},
        {"typical", &CalibrationOptions::typicalTotal},      {"reveal", &CalibrationOptions::revealPower},
        {"ceiling", &CalibrationOptions::conditionsCeiling}, {"pool", &CalibrationOptions::poolMatches},
        {"tailweight", &CalibrationOptions::tailWeight},     {"tailfrom", &CalibrationOptions::tailFrom},
    };
    static_assert(std::is_trivially_copyable_v<CalibrationOptions>);
    // The progress shape's exponents are set together (ProgressShapeSetting).
    ASSERT_EQ(sizeof(CalibrationOptions), (settings.size() + progressShapePoints) * sizeof(double))
        << "a setting without its row";

    const CalibrationOptions defaults;
    const double given = 123.25;  // no field's default
    for (const Setting& setting : settings) {
        for (const bool odi : {true, false}) {
            SCOPED_TRACE(std::string(setting.key) + (odi ? " for odi" : " for t20"));
            const std::string item = std::string(setting.key) + "=123.25";
            const ToolOptions options =
                parseArguments({"fit", odi ? "--odi-settings" : "--t20-settings", item}, ToolOptions{}).options;
            EXPECT_EQ(options.of(odi ? Format::odi : Format::t20).settings, item);
            EXPECT_EQ(options.of(odi ? Format::t20 : Format::odi).settings, "");
            const CalibrationOptions set =
                withOverrides(defaults, options.of(odi ? Format::odi : Format::t20).settings);
            for (const Setting& other : settings) {
                SCOPED_TRACE(other.key);
                EXPECT_EQ(set.*other.field, other.field == setting.field ? given : defaults.*other.field);
            }
        }
    }
}

// The progress shape: its nine exponents given together, parted by '/',
// setting the shape alone; any other count is refused.
TEST(ToolSettings, ProgressShapeSetting)
{
    const CalibrationOptions defaults;
    const CalibrationOptions set = withOverrides(defaults, "shape=0.1/0.2/0.3/0.4/0.5/0.6/0.7/0.8/0.9");
    for (int i = 0; i < progressShapePoints; ++i) {
        EXPECT_DOUBLE_EQ(set.progressShape[static_cast<std::size_t>(i)], 0.1 * (i + 1));
    }
    EXPECT_EQ(set.progressPower, defaults.progressPower);
    EXPECT_EQ(set.quantile, defaults.quantile);
    for (const char* wrong :
         {"shape=0.5/0.6", "shape=0.1/0.2/0.3/0.4/0.5/0.6/0.7/0.8/0.9/1", "shape=0.5/x/0.5/0.5/0.5/0.5/0.5/0.5/0.5"}) {
        EXPECT_THROW(withOverrides(defaults, wrong), UsageError) << wrong;
        EXPECT_THROW(parseArguments({"fit", "--odi-settings", wrong}, ToolOptions{}), UsageError) << wrong;
    }
}

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override { folder_ = freshScratchFolder(); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            out.push_back(entry.path().filename().string());
        }
        return out;
    }
    std::string folder_;
};

TEST_F(WholeFile, ReplacesTheOldTextAndLeavesNothingElse)
{
    const std::string path = folder_ + "/D502014";
    writeWholeFile(path, "old\n");
    writeWholeFile(path, "new text\n");
    EXPECT_EQ(readWholeFile(path), "new text\n");
    EXPECT_EQ(names(), std::vector<std::string>{"D502014"});
}

// Where the new text cannot take the old one's place (a folder stands at
// the path), the old stays as it was and no partial file is left behind.
TEST_F(WholeFile, AFailedWriteLeavesTheOldAsItWas)
{
    const std::string path = folder_ + "/D202014";
    std::filesystem::create_directories(path + "/inside");
    EXPECT_THROW(writeWholeFile(path, "new\n"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_EQ(names(), std::vector<std::string>{"D202014"});
    EXPECT_THROW(writeWholeFile(folder_ + "/no-such-folder/D202014", "new\n"), std::runtime_error);
    EXPECT_THROW(static_cast<void>(readWholeFile(folder_ + "/absent")), std::runtime_error);
}

}  // namespace
