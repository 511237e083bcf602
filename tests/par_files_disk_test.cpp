// The real programs with real files, each run in a scratch folder of its own
// under the build tree: a working folder where PARBALL or PAROVER cannot be
// written, and input that ends at a prompt while the par files on disk hold
// tables of an earlier run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "support/file_content.h"
#include "support/par_table_shape.h"
#include "support/scratch_folder.h"
#include "support/text_count.h"

namespace fs = std::filesystem;

namespace {

TEST(UnwritableParFiles, AFolderInTheWayStopsBeforeTheTitleScreenNamingTheFile)
{
    struct Case {
        const char* name;
        const RealProgram& program;
        const char* folder;
    } const cases[] = {
        {"odi_parball_folder", odi, "PARBALL"},
        {"odi_parover_folder", odi, "PAROVER"},
        {"t20_parball_folder", t20, "PARBALL"},
        {"t20_parover_folder", t20, "PAROVER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch(std::string("folder_in_the_way_") + c.name, {c.program.calibration});
        fs::create_directory(scratch.work / c.folder);
        const ProgramRun run = scratch.run(c.program, std::string("\n") + c.program.quota + "\nn\n100\nn\nn\nn\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(scratch.shown(), "") << "the title screen or more was shown";
        EXPECT_EQ(lineCount(run.errors), 1) << run.errors;
        EXPECT_NE(run.errors.find(c.folder), std::string::npos) << run.errors;
        EXPECT_TRUE(fs::is_directory(scratch.work / c.folder));
    }
}

TEST(UnwritableParFiles, AReadOnlyFolderStopsBeforeTheTitleScreenNamingTheFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, for whom a read-only folder is still writable; "
                        "the folder-in-the-way cases cover the same stop";
    for (const RealProgram* program : {&odi, &t20}) {
        SCOPED_TRACE(program->calibration);
        const ScratchFolder scratch("read_only_" + program->calibration, {program->calibration});
        fs::permissions(scratch.work, fs::perms::owner_read | fs::perms::owner_exec);
        const ProgramRun run = scratch.run(*program, std::string("\n") + program->quota + "\nn\n100\nn\nn\nn\n");
        fs::permissions(scratch.work, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(scratch.shown(), "") << "the title screen or more was shown";
        EXPECT_EQ(lineCount(run.errors), 1) << run.errors;
        EXPECT_NE(run.errors.find("PARBALL"), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(scratch.work / "PARBALL"));
    }
}

// What the par files held before the run: any text will do, so long as a
// file left as it was is told apart from one the program rewrote.
const std::string earlier = "earlier tables\n";

TEST(EndOfInputOnDisk, ParFilesHoldTheEarlierTablesOrOneWholeTable)
{
    struct Case {
        const char* name;
        const RealProgram& program;
        std::string input;
        int parBallLines;  // 0: the files must still hold the earlier tables
        int parOverLines;
    } const cases[] = {
        {"odi_at_the_title_screen", odi, "", 0, 0},
        {"odi_at_the_total", odi, "\n50\nn\n", 0, 0},
        {"odi_after_the_first_tables", odi, "\n50\nn\n250\nn\n", 303, 53},
        {"odi_inside_the_chase", odi, "\n50\nn\n250\nn\ny\n30,0\n3\n40,0\n", 303, 53},
        {"odi_at_the_further_question", odi, "\n50\nn\n250\nn\ny\n30,0\n3\n40,0\n5\n", 303, 53},
        {"odi_at_the_actual_score", odi, "\n50\nn\n250\nn\ny\n30,0\n3\n40,0\n5\ny\n35,0\n4\n35,0\n0\n", 34, 9},
        {"odi_at_another_case", odi, "\n50\nn\n250\nn\ny\n30,0\n3\n40,0\n5\nn\n", 64, 14},
        {"t20_at_the_wait_after_the_first_innings", t20, "\n20\ny\n5,0\n1\n18,0\nn\n130\n", 0, 0},
        {"t20_at_the_chase_question", t20, "\n20\nn\n150\ny\n12\n", 75, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch(std::string("end_of_input_") + c.name, {c.program.calibration});
        write(scratch.work / "PARBALL", earlier);
        write(scratch.work / "PAROVER", earlier);
        const ProgramRun run = scratch.run(c.program, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(lineCount(run.errors), 1) << run.errors;
        EXPECT_NE(run.errors.find("input ended"), std::string::npos) << run.errors;
        const std::pair<const char*, int> files[] = {{"PARBALL", c.parBallLines}, {"PAROVER", c.parOverLines}};
        for (const auto& [name, lines] : files) {
            const std::string content = contentOf(scratch.work / name);
            if (lines == 0) {
                EXPECT_EQ(content, earlier) << name;
            } else {
                EXPECT_EQ(parTableFault(name, content), "") << name;
                EXPECT_EQ(lineCount(content), lines) << name;
            }
        }
        // Nothing but the calibration file and the two par files is left.
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(scratch.work)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == c.program.calibration || name == "PARBALL" || name == "PAROVER") << name;
            ++entries;
        }
        EXPECT_EQ(entries, 3);
    }
}

}  // namespace
