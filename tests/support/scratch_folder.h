#pragma once
// The real programs, and a fresh scratch folder of the build tree for one
// test that runs them (KARVO_TEST_SCRATCH, set for the disk tests), inside
// the running test's own folder.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "driver/match_format.h"
#include "support/dialogue.h"
#include "support/file_content.h"
#include "support/program_run.h"
#include "support/test_scratch.h"

// A program as the tests run it: its path, the calibration file it reads
// and its full quota in overs as typed.
struct RealProgram {
    const char* path;
    std::string calibration;
    std::string quota;

    RealProgram(const char* program, const MatchFormat& format)
        : path(program), calibration(format.facts.calibrationFileName), quota(std::to_string(format.facts.maxOvers))
    {
    }
};

inline const RealProgram odi{KARVO50_PROGRAM, odiFormat};
inline const RealProgram t20{KARVO20_PROGRAM, t20Format};

// `work` is the program's working folder, holding the given calibration
// files (smoothTable); whatever else a test keeps lives beside it in `root`,
// so that `work` itself may be made read-only.
struct ScratchFolder {
    std::filesystem::path root;
    std::filesystem::path work;

    ScratchFolder(const std::filesystem::path& name, std::initializer_list<std::string> calibrations)
        : root(testScratch(KARVO_TEST_SCRATCH) / name), work(root / "work")
    {
        namespace fs = std::filesystem;
        std::error_code ignored;  // a folder made read-only by an interrupted run
        fs::permissions(work, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root);
        fs::create_directories(work);
        for (const std::string& calibration : calibrations) write(work / calibration, calibrationText(smoothTable()));
    }

    // Runs `program` in `work` on `input`, its standard output kept in
    // `shown()`.
    ProgramRun run(const RealProgram& program, const std::string& input, std::vector<std::string> arguments = {}) const
    {
        RunSettings settings(work.string(), input);
        settings.arguments = std::move(arguments);
        settings.output = (root / "stdout").string();
        return runRealProgram(program.path, settings);
    }
    std::string shown() const { return contentOf(root / "stdout"); }
};
