// Where a program finds its calibration file: the working directory first,
// then the copy installed with the program, found from the program's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver/calibration_search.h"
#include "ground/stop.h"
#include "support/stop_message.h"
#include "support/test_scratch.h"

namespace fs = std::filesystem;

namespace {

// Whole lists are compared, so an extra, missing or swapped candidate fails. The data folder is
// resolved from the program's folder with its ".." steps folded away: /usr/bin and ../share/karvo
// give /usr/share/karvo. Without a program path only the bare file name is left.
TEST(CalibrationSearch, TheWorkingDirectoryFirstThenBesideTheProgram)
{
    struct Case {
        const char* name;
        const char* fileName;
        const char* program;
        const char* dataFolder;
        std::vector<fs::path> expected;
    } const cases[] = {
        {"installed under /usr",
         "D502014",
         "/usr/bin/karvo50",
         "../share/karvo",
         {"D502014", "/usr/share/karvo/D502014"}},
        {"a moved tree",
         "D202014",
         "/home/scorer/karvo/bin/karvo20",
         "../share/karvo",
         {"D202014", "/home/scorer/karvo/share/karvo/D202014"}},
        {"a deeper layout",
         "D502014",
         "/opt/k/bin/x86/karvo50",
         "../../share/karvo",
         {"D502014", "/opt/k/share/karvo/D502014"}},
        {"the program's place unknown", "D502014", "", "../share/karvo", {"D502014"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(calibrationCandidates(c.fileName, c.program, c.dataFolder), c.expected);
    }
}

TEST(CalibrationSearch, TheInstalledFolderIsRelativeSoTheTreeCanMove)
{
    EXPECT_TRUE(fs::path(shippedCalibrationFolder()).is_relative()) << shippedCalibrationFolder();
    const auto candidates = calibrationCandidates("D502014", "/moved/bin/karvo50");
    // Stops the test on a wrong count, since the next line indexes the second candidate.
    ASSERT_EQ(candidates.size(), 2u);
    // A reverse search from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(candidates[1].string().rfind("/moved/", 0), 0u) << candidates[1];
}

TEST(CalibrationSearch, TheFirstFileThatExistsIsRead)
{
    const fs::path root = testScratch(KARVO_TEST_SCRATCH);
    const fs::path own = root / "work" / "D502014";
    const fs::path installed = root / "share" / "karvo" / "D502014";
    struct Case {
        const char* name;
        bool ownThere;
        bool installedThere;
        const fs::path* chosen;  // nullptr: the program stops
    } const cases[] = {
        {"both", true, true, &own},
        {"only the working directory's", true, false, &own},
        {"only the installed one", false, true, &installed},
        {"neither", false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty tree, or a file left by an earlier case could stand in
        // for one meant to be absent.
        fs::remove_all(root);
        for (const auto& [path, there] : {std::pair{own, c.ownThere}, std::pair{installed, c.installedThere}}) {
            // The folder is made even when its file is not, so a case differs from the others only
            // in which files exist.
            fs::create_directories(path.parent_path());
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the choice is made.
            if (there) std::ofstream(path) << "1\n";
        }
        if (c.chosen) {
            EXPECT_EQ(chooseCalibrationFile("D502014", {own, installed}), c.chosen->string());
            continue;
        }
        // With neither file there, the message must name the calibration file and both places
        // tried, so that the reader knows where one was looked for.
        const std::string message = stopMessageOf([&] { chooseCalibrationFile("D502014", {own, installed}); });
        EXPECT_NE(message.find("calibration file D502014"), std::string::npos) << message;
        EXPECT_NE(message.find(own.string()), std::string::npos) << message;
        EXPECT_NE(message.find(installed.string()), std::string::npos) << message;
    }
    // A failed EXPECT does not leave the test, so the scratch tree is still removed after one.
    fs::remove_all(root);
}

TEST(CalibrationSearch, TheWorkingDirectoryIsNamedInFullWhenTheFileIsMissing)
{
    // The candidate is relative, yet the message must hold it joined to the current folder, as the
    // bare path would not say which folder was searched.
    const std::string message = stopMessageOf([] { chooseCalibrationFile("D202014", {"no-such-folder/D202014"}); });
    EXPECT_NE(message.find((fs::current_path() / "no-such-folder" / "D202014").string()), std::string::npos) << message;
}

TEST(CalibrationSearch, TheRunningProgramIsKnown)
{
    const fs::path program = runningProgram();
    EXPECT_TRUE(program.is_absolute()) << program;
    // Ties the test to the name of its own executable: renaming the test program means changing
    // this line too.
    EXPECT_EQ(program.filename(), "karvo_disk_tests");
}

}  // namespace
