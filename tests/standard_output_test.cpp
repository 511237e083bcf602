// The real programs with standard output that cannot be written (a full
// device, a file-size limit reached part way, a closed descriptor) and with
// a huge line on standard input. Output that is lost must be reported with
// one line on standard error and a status other than 0; a line of any
// length is read through and dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/console.h"
#include "support/dialogue.h"
#include "support/file_content.h"
#include "support/par_table_shape.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// What the par files held before the run.
const std::string earlier = "tables of an earlier run\n";

// A fresh scratch folder: `work` with the calibration file of both programs
// and the par files of an earlier run.
ScratchFolder scratchWithEarlierTables(const std::string& name)
{
    ScratchFolder scratch(fs::path("standard_output") / name, {odi.calibration, t20.calibration});
    write(scratch.work / "PARBALL", earlier);
    write(scratch.work / "PAROVER", earlier);
    return scratch;
}

const std::string outputLost = std::string(outputLostMessage) + "\n";
const std::string wholeCase = "\n50\nn\n250\nn\nn\nn\n";

TEST(StandardOutput, OutputThatCannotBeWrittenIsReportedWithStatusOne)
{
    struct Case {
        const char* name;
        const char* program;
        std::string output;  // empty: closed
        std::optional<rlim_t> fileSizeLimit;
        bool tablesWritten;
    } const cases[] = {
        {"a full device, 50 overs", KARVO50_PROGRAM, "/dev/full", std::nullopt, false},
        {"a full device, 20 overs", KARVO20_PROGRAM, "/dev/full", std::nullopt, false},
        {"closed, 50 overs", KARVO50_PROGRAM, "", std::nullopt, false},
        {"closed, 20 overs", KARVO20_PROGRAM, "", std::nullopt, false},
        // A log on a disk that fills after the title screen.
        {"a log file that reaches its limit", KARVO50_PROGRAM, "log", 1300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch = scratchWithEarlierTables(c.name);
        RunSettings settings(scratch.work.string(),
                             c.program == std::string(KARVO20_PROGRAM) ? "\n20\nn\n150\nn\nn\nn\n" : wholeCase);
        settings.output = c.output == "log" ? (scratch.root / "log").string() : c.output;
        settings.fileSizeLimit = c.fileSizeLimit;
        const ProgramRun run = runRealProgram(c.program, settings);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, outputLost);
        // The program stopped at its first read after the loss, long before
        // the par files were written; nothing went into them.
        EXPECT_EQ(contentOf(scratch.work / "PARBALL"), earlier);
        EXPECT_EQ(contentOf(scratch.work / "PAROVER"), earlier);
    }
}

TEST(StandardInput, AHugeLineIsReadThroughAndDroppedOrRefusedAtOnce)
{
    // A line of 64 megabytes of x where a line is waited for and where a
    // yes/no answer is read: the line is read through and dropped, and the
    // case goes on. Where a number is read, it is refused at once.
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        int status;
        std::string errors;
    } const cases[] = {
        {"at the wait for Enter", "", wholeCase, 0, ""},
        {"as an answer", "\n50\n", "\nn\n250\nn\nn\nn\n", 0, ""},
        {"as the quota", "\n", "\n50\nn\n250\nn\nn\nn\n", 1,
         "\"" + std::string(40, 'x') + "\"... is too long to be a number; the program stops.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch = scratchWithEarlierTables(std::string("huge_line_") + c.name);
        RunSettings settings(scratch.work.string(), c.before);
        settings.hugeLineBytes = std::uint64_t{64} << 20;
        settings.afterHugeLine = c.after;
        const ProgramRun run = runRealProgram(KARVO50_PROGRAM, settings);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.errors, c.errors);
        if (c.status == 0) {
            EXPECT_EQ(parTableFault("PARBALL", contentOf(scratch.work / "PARBALL")), "");
            EXPECT_EQ(parTableFault("PAROVER", contentOf(scratch.work / "PAROVER")), "");
        }
    }
}

}  // namespace
