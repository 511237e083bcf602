// A par file write that fails part way, run with the real programs on real
// files: a file-size limit stops the write at every point of PARBALL (the
// heading, the wicket row, the middle of a row, the last row), a small
// private memory disk fills up while PARBALL or PAROVER is written, a folder
// that refuses new files has its tables written in place. Each time both
// files must still hold the earlier tables byte for byte and nothing else may
// be left in the folder; a par file that is a symbolic link keeps its link.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "support/dialogue.h"
#include "support/file_content.h"
#include "support/par_table_shape.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// An uninterrupted case of `overs` overs in which team-1 made `runs`.
std::string uninterruptedCase(const std::string& overs, const std::string& runs)
{
    return "\n" + overs + "\nn\n" + runs + "\nn\nn\nn\n";
}

struct Tables {
    std::string parBall;
    std::string parOver;
};

// The tables a run of `input` leaves in a fresh folder.
Tables tablesOf(const RealProgram& program, const std::string& name, const std::string& input)
{
    const ScratchFolder scratch(fs::path("full_disk") / ("tables_of_" + name), {program.calibration});
    const ProgramRun run = runRealProgram(program.path, {scratch.work.string(), input});
    EXPECT_EQ(run.status, 0) << run.errors;
    return {contentOf(scratch.work / "PARBALL"), contentOf(scratch.work / "PAROVER")};
}

const std::string parBallStops = "Cannot write the par score file PARBALL; the program stops.\n";
const std::string parOverStops = "Cannot write the par score file PAROVER; the program stops.\n";

// Sizes at which a write of `table` is cut: in the heading, at its end, in
// the wicket row, after the separator, in the first row, in the middle, at
// the start of the last row, one byte short.
std::vector<rlim_t> cutPoints(const std::string& table)
{
    const rlim_t size = table.size();
    const rlim_t row = 74;
    return {0, 1, 30, 64, 65, 100, 139, 141, 160, size / 2, size - row, size - 1};
}

TEST(FullDisk, AWriteCutAtAnyPointOfPARBALLLeavesBothEarlierTablesByteForByte)
{
    for (const RealProgram* program : {&odi, &t20}) {
        const Tables earlier = tablesOf(*program, std::string("earlier_") + program->calibration,
                                        uninterruptedCase(program->quota, "250"));
        const std::string input = uninterruptedCase(program->quota, "170");
        const Tables fresh = tablesOf(*program, std::string("fresh_") + program->calibration, input);
        ASSERT_NE(fresh.parBall, earlier.parBall);
        for (const rlim_t limit : cutPoints(fresh.parBall)) {
            SCOPED_TRACE(std::string(program->calibration) + " cut at " + std::to_string(limit));
            const ScratchFolder scratch(fs::path("full_disk") /
                                            (std::string("cut_") + program->calibration + "_" + std::to_string(limit)),
                                        {program->calibration});
            write(scratch.work / "PARBALL", earlier.parBall);
            write(scratch.work / "PAROVER", earlier.parOver);
            RunSettings settings{scratch.work.string(), input};
            settings.fileSizeLimit = limit;
            const ProgramRun run = runRealProgram(program->path, settings);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.errors, parBallStops);
            EXPECT_EQ(contentOf(scratch.work / "PARBALL"), earlier.parBall);
            EXPECT_EQ(contentOf(scratch.work / "PAROVER"), earlier.parOver);
            EXPECT_EQ(namesIn(scratch.work), (std::set<std::string>{program->calibration, "PARBALL", "PAROVER"}));
        }
        // With room for the whole table the new tables replace the earlier.
        const ScratchFolder scratch(fs::path("full_disk") / (std::string("room_") + program->calibration),
                                    {program->calibration});
        write(scratch.work / "PARBALL", earlier.parBall);
        write(scratch.work / "PAROVER", earlier.parOver);
        RunSettings settings{scratch.work.string(), input};
        settings.fileSizeLimit = fresh.parBall.size();
        const ProgramRun run = runRealProgram(program->path, settings);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(contentOf(scratch.work / "PARBALL"), fresh.parBall);
        EXPECT_EQ(contentOf(scratch.work / "PAROVER"), fresh.parOver);
    }
}

// A run on a private memory disk of its own, mounted over the work folder in
// a mount namespace of a child process, with exactly `room` bytes left free
// once the calibration file and the earlier tables are on it. What the
// folder holds afterwards is copied beside it. Returns false when this
// machine does not allow such a disk.
struct MemoryDiskRun {
    ProgramRun run;
    std::string parBall;
    std::string parOver;
    std::set<std::string> names;
};

constexpr int noMemoryDisk = 77;

bool runOnMemoryDisk(const ScratchFolder& scratch, const RealProgram& program, const Tables& earlier,
                     const std::string& input, std::uint64_t room, MemoryDiskRun& result)
{
    const fs::path after = scratch.root / "after";
    fs::create_directories(after);
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", scratch.work.c_str(), "tmpfs", 0, "size=4m") != 0)
            _exit(noMemoryDisk);
        write(scratch.work / program.calibration, calibrationText(smoothTable()));
        write(scratch.work / "PARBALL", earlier.parBall);
        write(scratch.work / "PAROVER", earlier.parOver);
        struct statvfs disk {};
        if (statvfs(scratch.work.c_str(), &disk) != 0) _exit(noMemoryDisk);
        const std::uint64_t free = std::uint64_t{disk.f_bavail} * disk.f_frsize;
        if (free < room) _exit(noMemoryDisk);
        write(scratch.work / "filler", std::string(free - room, 'f'));
        const ProgramRun run = runRealProgram(program.path, {scratch.work.string(), input});
        write(after / "errors", run.errors);
        write(after / "PARBALL", contentOf(scratch.work / "PARBALL"));
        write(after / "PAROVER", contentOf(scratch.work / "PAROVER"));
        std::string names;
        for (const std::string& name : namesIn(scratch.work)) names += name + "\n";
        write(after / "names", names);
        _exit(run.status < 0 ? 126 : run.status);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) == noMemoryDisk) return false;
    result.run.status = WEXITSTATUS(raw);
    result.run.errors = contentOf(after / "errors");
    result.parBall = contentOf(after / "PARBALL");
    result.parOver = contentOf(after / "PAROVER");
    std::istringstream names(contentOf(after / "names"));
    for (std::string name; std::getline(names, name);) result.names.insert(name);
    return true;
}

TEST(FullDisk, ADiskThatFillsDuringEitherTableLeavesBothEarlierTables)
{
    const Tables earlier = tablesOf(odi, "memory_disk_earlier", uninterruptedCase("50", "250"));
    const std::string input = uninterruptedCase("50", "170");
    const Tables fresh = tablesOf(odi, "memory_disk_fresh", input);
    const std::uint64_t page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    const auto pagesFor = [page](const std::string& table) { return (table.size() + page - 1) / page; };
    const std::uint64_t parBallPages = pagesFor(fresh.parBall);
    const std::uint64_t bothPages = parBallPages + pagesFor(fresh.parOver);

    for (std::uint64_t pages = 0; pages <= bothPages; ++pages) {
        SCOPED_TRACE(std::to_string(pages) + " pages free");
        const ScratchFolder scratch(fs::path("full_disk") / ("memory_disk_" + std::to_string(pages)),
                                    {odi.calibration});
        MemoryDiskRun result;
        if (!runOnMemoryDisk(scratch, odi, earlier, input, pages * page, result))
            GTEST_SKIP() << "this machine allows no private memory disk; the file-size limit cases stand in";
        const std::set<std::string> expectedNames{odi.calibration, "PARBALL", "PAROVER", "filler"};
        EXPECT_EQ(result.names, expectedNames);
        if (pages == bothPages) {
            // Room for both: the new tables replace the earlier.
            EXPECT_EQ(result.run.status, 0) << result.run.errors;
            EXPECT_EQ(result.parBall, fresh.parBall);
            EXPECT_EQ(result.parOver, fresh.parOver);
            continue;
        }
        EXPECT_EQ(result.run.status, 1);
        // At parBallPages PARBALL's new table was whole and PAROVER's had no
        // room: PARBALL too must keep its earlier table.
        EXPECT_EQ(result.run.errors, pages < parBallPages ? parBallStops : parOverStops);
        EXPECT_EQ(result.parBall, earlier.parBall);
        EXPECT_EQ(result.parOver, earlier.parOver);
    }
}

TEST(FullDisk, AFolderThatRefusesNewFilesHasItsTablesWrittenInPlaceAndPutBackOnFailure)
{
    const bool asRoot = geteuid() == 0;
    // Earlier tables shorter and longer than the new ones, so that putting
    // them back both cuts the file and restores bytes written over.
    const Tables shorter = tablesOf(t20, "in_place_shorter", uninterruptedCase("10", "80"));
    const Tables longer = tablesOf(odi, "in_place_longer", uninterruptedCase("50", "250"));
    const std::string input = uninterruptedCase("20", "150");
    const Tables fresh = tablesOf(t20, "in_place_fresh", input);
    ASSERT_LT(shorter.parBall.size(), fresh.parBall.size());
    ASSERT_GT(longer.parBall.size(), fresh.parBall.size());

    struct Case {
        const char* name;
        const Tables& earlier;
        std::optional<rlim_t> limit;
    } const cases[] = {
        {"room for the table over shorter tables", shorter, std::nullopt},
        {"room for the table over longer tables", longer, std::nullopt},
        {"cut in the heading over shorter tables", shorter, 30},
        {"cut beyond the shorter tables", shorter, shorter.parBall.size() + 100},
        {"cut in the middle over longer tables", longer, fresh.parBall.size() / 2},
        {"cut one byte short over longer tables", longer, fresh.parBall.size() - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch(fs::path("full_disk") / (std::string("in_place_") + c.name), {t20.calibration});
        write(scratch.work / "PARBALL", c.earlier.parBall);
        write(scratch.work / "PAROVER", c.earlier.parOver);
        struct stat before {};
        ASSERT_EQ(stat((scratch.work / "PARBALL").c_str(), &before), 0);
        // The files writable by the user who runs the program; the folder not.
        for (const char* name : {"PARBALL", "PAROVER"})
            fs::permissions(scratch.work / name,
                            fs::perms::all & ~fs::perms::others_exec & ~fs::perms::group_exec & ~fs::perms::owner_exec);
        fs::permissions(scratch.work, asRoot ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                   fs::perms::others_read | fs::perms::others_exec
                                             : fs::perms::owner_read | fs::perms::owner_exec);
        RunSettings settings{scratch.work.string(), input};
        settings.fileSizeLimit = c.limit;
        settings.unprivileged = true;
        const ProgramRun run = runRealProgram(t20.path, settings);
        fs::permissions(scratch.work, fs::perms::owner_all, fs::perm_options::add);
        if (run.status == 127 || (run.status == 1 && run.errors.find("calibration") != std::string::npos))
            GTEST_SKIP() << "the program or its scratch folder is out of the unprivileged user's reach here "
                         << "(exit status " << run.status << ")"
                         << (run.errors.empty() ? std::string() : ": " + run.errors);

        struct stat after {};
        ASSERT_EQ(stat((scratch.work / "PARBALL").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced, not written in place";
        EXPECT_EQ(namesIn(scratch.work), (std::set<std::string>{t20.calibration, "PARBALL", "PAROVER"}));
        if (!c.limit) {
            EXPECT_EQ(run.status, 0) << run.errors;
            EXPECT_EQ(contentOf(scratch.work / "PARBALL"), fresh.parBall);
            EXPECT_EQ(contentOf(scratch.work / "PAROVER"), fresh.parOver);
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, parBallStops);
        EXPECT_EQ(contentOf(scratch.work / "PARBALL"), c.earlier.parBall);
        EXPECT_EQ(contentOf(scratch.work / "PAROVER"), c.earlier.parOver);
    }
}

TEST(FullDisk, AParFileThatIsASymbolicLinkKeepsItsLink)
{
    const Tables earlier = tablesOf(odi, "link_earlier", uninterruptedCase("50", "250"));
    const std::string input = uninterruptedCase("50", "170");
    const Tables fresh = tablesOf(odi, "link_fresh", input);

    struct Case {
        const char* name;
        std::optional<rlim_t> limit;
        bool dangling;  // the link points to a file not yet there
    } const cases[] = {
        {"room for the tables", std::nullopt, false},
        {"room for the tables, nothing at the link's end", std::nullopt, true},
        {"no room for PARBALL", fresh.parBall.size() / 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch(fs::path("full_disk") / (std::string("link_") + c.name), {odi.calibration});
        // PARBALL points into a folder of its own by a relative path,
        // PAROVER to a file beside the work folder by an absolute one.
        const fs::path tables = scratch.work / "tables";
        fs::create_directory(tables);
        const fs::path overTarget = scratch.root / "over.txt";
        if (!c.dangling) {
            write(tables / "ball.txt", earlier.parBall);
            write(overTarget, earlier.parOver);
        }
        fs::create_symlink("tables/ball.txt", scratch.work / "PARBALL");
        fs::create_symlink(overTarget, scratch.work / "PAROVER");

        RunSettings settings{scratch.work.string(), input};
        settings.fileSizeLimit = c.limit;
        const ProgramRun run = runRealProgram(odi.path, settings);
        EXPECT_TRUE(fs::is_symlink(scratch.work / "PARBALL"));
        EXPECT_TRUE(fs::is_symlink(scratch.work / "PAROVER"));
        EXPECT_EQ(namesIn(tables), (std::set<std::string>{"ball.txt"}));
        EXPECT_EQ(namesIn(scratch.root), (std::set<std::string>{"over.txt", "work"}));
        if (!c.limit) {
            EXPECT_EQ(run.status, 0) << run.errors;
            EXPECT_EQ(contentOf(tables / "ball.txt"), fresh.parBall);
            EXPECT_EQ(contentOf(overTarget), fresh.parOver);
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, parBallStops);
        EXPECT_EQ(contentOf(tables / "ball.txt"), earlier.parBall);
        EXPECT_EQ(contentOf(overTarget), earlier.parOver);
    }
}

TEST(FullDisk, ANewTableTakesTheModeOfTheFileItReplaces)
{
    const ScratchFolder scratch(fs::path("full_disk") / "mode", {t20.calibration});
    write(scratch.work / "PARBALL", "earlier\n");
    write(scratch.work / "PAROVER", "earlier\n");
    fs::permissions(scratch.work / "PARBALL", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const ProgramRun run = runRealProgram(t20.path, {scratch.work.string(), uninterruptedCase("20", "150")});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(parTableFault("PARBALL", contentOf(scratch.work / "PARBALL")), "");
    EXPECT_EQ(fs::status(scratch.work / "PARBALL").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
