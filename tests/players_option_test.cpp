// The programs read the women's calibration file when started with --women,
// say so on their title screen, and refuse an argument they do not take or
// options that contradict each other; --help shows how to start them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// As shown: the console lays every text line out one blank in.
const std::string womensLine = "         for women's matches (calibration file women/D502014)\n";

// A folder with the women's file only: the men's run cannot find its file,
// the women's can.
ScratchFolder womensOnly(const std::string& name)
{
    ScratchFolder scratch(fs::path("players") / name, {});
    fs::create_directories(scratch.work / "women");
    write(scratch.work / "women" / odi.calibration, calibrationText(smoothTable()));
    return scratch;
}

TEST(PlayersOption, WomenReadTheirOwnFileAndTheTitleScreenSaysSo)
{
    const ScratchFolder scratch = womensOnly("women");
    const ProgramRun run = scratch.run(odi, "\n50\nn\n250\nn\nn\nn\n", {"--women"});
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string shown = scratch.shown();
    EXPECT_NE(shown.find("         of real matches from Cricsheet (cricsheet.org)\n" + womensLine), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("251"), std::string::npos);
}

// A women's figure read later from a transcript says whose curves made it:
// the title screen's line stands under every target and the result too.
TEST(PlayersOption, EveryWomensTargetAndResultSaysWhoseCurvesMadeIt)
{
    const ScratchFolder scratch = womensOnly("marked");
    // 50 overs, then a chase stopped for good at 20 overs 2 down: a target,
    // the target at the stop and a result.
    const ProgramRun run = scratch.run(odi, "\n50\nn\n250\nn\ny\n20,0\n2\n20,0\n0\n90\nn\n", {"--women"});
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string shown = scratch.shown();
    std::size_t marked = 0;
    for (const char* figure :
         {"  The target score for Team-2 in 50 Overs", "  The target score for team-2 In 20,0", "Run(s)"}) {
        const std::size_t at = shown.find(figure);
        ASSERT_NE(at, std::string::npos) << figure << " in\n" << shown;
        const std::size_t lineEnd = shown.find('\n', at);
        EXPECT_EQ(shown.compare(lineEnd + 1, womensLine.size() - 1, womensLine.substr(1)), 0)
            << "under \"" << figure << "\":\n"
            << shown.substr(at, 200);
        ++marked;
    }
    EXPECT_EQ(marked, 3u);
}

TEST(PlayersOption, MenAreTheDefaultAndTheirTitleScreenIsUnchanged)
{
    ScratchFolder scratch(fs::path("players") / "men", {odi.calibration});
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, std::vector<std::string>{"--men"}}) {
        const ProgramRun run = scratch.run(odi, "\n50\nn\n250\nn\nn\nn\n", arguments);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(scratch.shown().find("women"), std::string::npos);
    }
    // A women's run never takes the men's file in the working folder: with
    // none in women/ there, it reads the women's file shipped beside the
    // program, and its par tables differ.
    const std::string mensTables = contentOf(scratch.work / "PARBALL");
    const ProgramRun women = scratch.run(odi, "\n50\nn\n250\nn\nn\nn\n", {"--women"});
    EXPECT_EQ(women.status, 0) << women.errors;
    EXPECT_NE(scratch.shown().find(womensLine), std::string::npos);
    EXPECT_NE(contentOf(scratch.work / "PARBALL"), mensTables);
}

TEST(PlayersOption, AnArgumentNotTakenIsRefusedBeforeAnyQuestion)
{
    const ScratchFolder scratch = womensOnly("refused");
    for (const char* argument : {"--woman", "women", "-w", ""}) {
        SCOPED_TRACE(argument);
        const ProgramRun run = scratch.run(t20, "\n20\nn\n150\nn\nn\nn\n", {argument});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(std::string("karvo20: unknown option \"") + argument + "\""), std::string::npos)
            << run.errors;
        EXPECT_EQ(scratch.shown(), "");
    }
}

TEST(PlayersOption, HelpShowsTheUsageAndTheCalibrationsConflictingIsRefused)
{
    const ScratchFolder scratch = womensOnly("help");
    const ProgramRun help = scratch.run(odi, "", {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    EXPECT_EQ(scratch.shown(),
              "Usage: karvo50 [--women | --men | --calibration PATH]\n"
              "Revised targets and par scores for interrupted 50-over matches, asked at the console.\n"
              "  --women   the calibration fitted on women's matches (calibration file women/D502014)\n"
              "  --men     the default: the calibration fitted on men's matches (calibration file D502014)\n"
              "  --calibration PATH the calibration file at PATH instead of a shipped one\n"
              "  --help    show this text and stop\n");

    struct Case {
        std::vector<std::string> arguments;
        std::string errors;
    } const refused[] = {
        {{"--women", "--men"}, "karvo20: --women and --men cannot both be given; choose the calibration of one.\n"},
        {{"--men", "--help", "--women"}, ""},
        {{"--men", "--women", "--help"},
         "karvo20: --men and --women cannot both be given; choose the calibration of one.\n"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.arguments.size());
        const ProgramRun run = scratch.run(t20, "\n20\nn\n150\nn\nn\nn\n", c.arguments);
        if (c.errors.empty()) {
            // Help comes first when asked for before the clash.
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(scratch.shown().rfind("Usage: karvo20", 0), 0u) << scratch.shown();
            continue;
        }
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(scratch.shown(), "");
    }
    // The same option twice is no clash.
    EXPECT_EQ(scratch.run(odi, "\n50\nn\n250\nn\nn\nn\n", {"--women", "--women"}).status, 0);
}

}  // namespace

namespace {

// A calibration file given by its path is read as given, never looked for;
// one that is missing or short stops the program at its first figure with
// the message naming it, as a shipped one does.
TEST(CalibrationByPath, AFileThatCannotBeReadStopsNamingIt)
{
    const ScratchFolder scratch = womensOnly("by_path");
    write(scratch.work / "short", calibrationText(smoothTable()).substr(0, 2000));
    struct Row {
        const char* path;
        std::string message;
    } const rows[] = {
        {"missing", "Cannot open the calibration file missing; the program stops.\n"},
        {"short", "Calibration file short ends at record "},
        {"women", "Calibration file women cannot be read; the program stops.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const ProgramRun run = scratch.run(odi, "\n50\nn\n250\nn\nn\nn\n", {"--calibration", row.path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors.rfind(row.message, 0), 0u) << run.errors;
        EXPECT_NE(scratch.shown().find(std::string("         with the calibration file ") + row.path + "\n"),
                  std::string::npos);
    }
}

}  // namespace
