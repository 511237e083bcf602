// The calls that make new par files last through a power cut, watched on
// the way to the disk: each new table is flushed before it takes the par
// file's place, and the folder after, so that a power cut leaves the earlier
// or the new table whole. A flush or a rename that fails stops the program
// with every par file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/par_files.h"
#include "support/file_content.h"
#include "support/stop_message.h"
#include "support/test_scratch.h"

namespace fs = std::filesystem;

namespace {

// A file's name as the calls are written down: a new file beside a par
// file ("PARBALL.a1B2c3") as "PARBALL.new".
std::string shortName(const fs::path& path)
{
    const std::string name = path.filename().string();
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot) + ".new";
}

// The system's calls, each written down as it is made; the one named in
// `failing` fails instead.
class WatchedCalls : public DurableCalls {
public:
    std::vector<std::string> calls;
    std::string failing;

    int flush(int file) override
    {
        const std::string call = "flush " + shortName(fs::read_symlink("/proc/self/fd/" + std::to_string(file)));
        return made(call) ? DurableCalls::flush(file) : -1;
    }
    int rename(const char* from, const char* to) override
    {
        const std::string call = "rename " + shortName(from) + " " + shortName(to);
        return made(call) ? DurableCalls::rename(from, to) : -1;
    }

private:
    bool made(const std::string& call)
    {
        calls.push_back(call);
        if (call != failing) return true;
        errno = EIO;
        return false;
    }
};

struct ParFolder {
    fs::path folder = testScratch(KARVO_TEST_SCRATCH) / "work";
    ParFolder()
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        write(folder / "PARBALL", "earlier balls\n");
        write(folder / "PAROVER", "earlier overs\n");
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

const std::string balls = "new balls\n";
const std::string overs = "new overs\n";

TEST(DurableParFiles, EachNewTableIsFlushedBeforeItTakesItsPlaceAndTheFolderAfter)
{
    const ParFolder scratch;
    WatchedCalls watched;
    DiskParScoreFiles files(scratch.folder.string(), watched);
    files.replace({{parBallFileName, balls}, {parOverFileName, overs}});
    const std::vector<std::string> expected{
        "flush PARBALL.new", "flush PAROVER.new",          "rename PARBALL.new PARBALL",
        "flush work",        "rename PAROVER.new PAROVER", "flush work",
    };
    EXPECT_EQ(watched.calls, expected);
    EXPECT_EQ(contentOf(scratch.folder / "PARBALL"), balls);
    EXPECT_EQ(contentOf(scratch.folder / "PAROVER"), overs);
    EXPECT_EQ(scratch.names(), (std::vector<std::string>{"PARBALL", "PAROVER"}));
}

TEST(DurableParFiles, AFailedFlushOrRenameStopsWithEveryFileAsItWas)
{
    struct Case {
        const char* failing;
        const char* named;
    } const cases[] = {
        {"flush PARBALL.new", "PARBALL"},
        {"flush PAROVER.new", "PAROVER"},
        {"rename PARBALL.new PARBALL", "PARBALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        const ParFolder scratch;
        WatchedCalls watched;
        watched.failing = c.failing;
        DiskParScoreFiles files(scratch.folder.string(), watched);
        const std::string message = stopMessageOf([&] {
            files.replace({{parBallFileName, balls}, {parOverFileName, overs}});
        });
        EXPECT_EQ(message, std::string("Cannot write the par score file ") + c.named + "; the program stops.");
        EXPECT_EQ(contentOf(scratch.folder / "PARBALL"), "earlier balls\n");
        EXPECT_EQ(contentOf(scratch.folder / "PAROVER"), "earlier overs\n");
        EXPECT_EQ(scratch.names(), (std::vector<std::string>{"PARBALL", "PAROVER"}));
    }
}

}  // namespace
