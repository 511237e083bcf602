// A newer download than the one the shipped files were fitted on: the
// development matches, a few of them revised (a higher revision, a run
// changed), and a few matches played since. A fit that follows the shipped
// record makes the shipped file again when nothing it used changed, and
// names each revised match when something did; a refresh fits on the
// newer download and judges the old and new files on the newest matches.
// Women's files, the smaller fit.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cricsheet_fixtures.h"
#include "fit_record.h"
#include "json_sources.h"
#include "scratch_folder.h"
#include "shipped_files.h"
#include "tool_commands.h"

namespace {

using nlohmann::json;

const std::string womensFolder = std::string(KARVO_CALIB_REPO_ROOT) + "/data/women";

struct ToolRun {
    std::string shown;  // standard output
    int status = 0;
    std::string errors;
};

// Runs the tool on the development downloads, its scratch files in
// `scratch`.
ToolRun runCapturing(const std::vector<std::string>& arguments, const std::string& scratch = "")
{
    ToolOptions defaults;
    defaults.scratchDir = scratch;
    defaults.dataDir = KARVO_CRICSHEET_DIR;
    defaults.outDir = KARVO_CALIB_REPO_ROOT "/data";
    defaults.calibrationDir = KARVO_CALIB_REPO_ROOT "/data";
    defaults.table2002 = KARVO_CALIB_REPO_ROOT "/data/reference/resource-table-2002.csv";
    std::ostringstream errors;
    ::testing::internal::CaptureStdout();
    const int status = runTool(arguments, defaults, errors);
    return {::testing::internal::GetCapturedStdout(), status, errors.str()};
}

class NewerDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::is_directory(KARVO_CRICSHEET_DIR)) {
            GTEST_SKIP() << "Cricsheet's downloads of the development matches are not in " KARVO_CRICSHEET_DIR
                         << ": cannot make a newer download from them";
        }
        folder = freshScratchFolder();
        // The first matches of the women's league download: two revised,
        // three copied as matches played in 2026 under new ids.
        const auto sources = openSources(std::string(KARVO_CRICSHEET_DIR) + "/wbb_json.zip");
        const JsonSource& league = *sources.at(0);
        std::map<std::string, std::string> revised;
        std::map<std::string, std::string> added;
        for (std::size_t file = 0; file < 2; ++file) {
            json match = json::parse(league.read(file));
            match["meta"]["revision"] = match["meta"].value("revision", 0) + 1;
            json& first = match["innings"][0]["overs"][0]["deliveries"][0]["runs"];
            first["total"] = first["total"].get<int>() + 1;
            const std::string name = league.name(file);
            revisedIds.push_back(name.substr(0, name.size() - 5));
            revised[name] = match.dump();
        }
        for (std::size_t file = 2; file < 5; ++file) {
            json match = json::parse(league.read(file));
            match["info"]["dates"] = {"2026-0" + std::to_string(file) + "-01"};
            added[std::to_string(9000000 + file) + ".json"] = match.dump();
        }
        writeFixtureArchive(folder + "/played_since.zip", added);
        std::map<std::string, std::string> both = added;
        both.insert(revised.begin(), revised.end());
        writeFixtureArchive(folder + "/revised_and_played_since.zip", both);
    }
    std::string folder;
    std::vector<std::string> revisedIds;
};

TEST_F(NewerDownload, WithNothingRevisedTheRecordedFitGivesTheShippedFiles)
{
    const auto [out, status, errors] =
        runCapturing({"fit", "--players", "women", "--record", womensFolder, "--data",
                      std::string(KARVO_CRICSHEET_DIR) + "," + folder + "/played_since.zip", "--out", folder + "/out"});
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("t20: all 1105 recorded matches are in the download unchanged"), std::string::npos) << out;
    for (const char* name : {"D502014", "D202014"}) {
        EXPECT_TRUE(readFile(folder + "/out/" + name) == readFile(womensFolder + "/" + name)) << name;
        EXPECT_EQ(readFile(folder + "/out/" + recordFileName(name)),
                  readFile(womensFolder + "/" + recordFileName(name)));
    }
}

TEST_F(NewerDownload, TheRecordedFitNamesEachRevisedMatch)
{
    const auto [out, status, errors] = runCapturing(
        {"fit", "--players", "women", "--record", womensFolder, "--data",
         std::string(KARVO_CRICSHEET_DIR) + "," + folder + "/revised_and_played_since.zip", "--out", folder + "/out"});
    ASSERT_EQ(status, 0) << out;
    for (const std::string& id : revisedIds) {
        EXPECT_NE(out.find("t20: match " + id + " was revised since it was recorded: fitted on the download's copy"),
                  std::string::npos)
            << out;
    }
    EXPECT_NE(out.find("t20: 0 of 1105 recorded matches missing, 2 revised: the file differs from the recorded one"),
              std::string::npos)
        << out;
    // The new record holds the revised matches' new digests.
    const FitRecord before = readRecord(readFile(womensFolder + "/D202014.record"), "shipped");
    const FitRecord after = readRecord(readFile(folder + "/out/D202014.record"), "new");
    ASSERT_EQ(after.matches.size(), before.matches.size());
    int differing = 0;
    for (std::size_t i = 0; i < after.matches.size(); ++i) {
        differing += after.matches[i].digest != before.matches[i].digest ? 1 : 0;
    }
    EXPECT_EQ(differing, 2);

    // Without the matches the record names, the fit says which are missing.
    const auto [outMissing, statusMissing, errorsMissing] =
        runCapturing({"fit", "--players", "women", "--record", womensFolder, "--data",
                      std::string(KARVO_CRICSHEET_DIR) + "/wbb_json.zip," + KARVO_CRICSHEET_DIR + "/odis_json.zip," +
                          KARVO_CRICSHEET_DIR + "/t20s_json.zip",
                      "--out", folder + "/out-missing"});
    EXPECT_EQ(statusMissing, 0);
    EXPECT_NE(outMissing.find("is recorded but not in the download: fitted without it"), std::string::npos)
        << outMissing;
}

TEST_F(NewerDownload, ARefreshFitsTheNewerDownloadAndJudgesBothFilesOnTheNewestMatches)
{
    const auto [out, status, errors] =
        runCapturing({"refresh", "--players", "women", "--data",
                      std::string(KARVO_CRICSHEET_DIR) + "," + folder + "/revised_and_played_since.zip",
                      "--calibration", womensFolder, "--out", folder + "/refreshed", "--until", "2026-12-31",
                      "--odi-cutoff", "2026-01-01", "--t20-cutoff", "2026-01-01"});
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Fitted on 1105 matches before 2026-01-01; 3 matches from 2026-01-01 to 2026-12-31 held out"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Against the old file's record of 1105 matches: 3 new, 2 revised since, 0 no longer"),
              std::string::npos)
        << out;
    for (const std::string& id : revisedIds) {
        EXPECT_NE(out.find("- match " + id + " was revised since the old fit"), std::string::npos) << out;
    }
    for (const char* figure :
         {"| par score at the end of an over | 2200 |", "| target, chase cut short |",
          "the old file (errors clustered by match)", "the new file (errors clustered by match)"}) {
        EXPECT_NE(out.find(figure), std::string::npos) << figure << " in\n" << out;
    }
    EXPECT_FALSE(readFile(folder + "/refreshed/D202014").empty());
    const FitRecord record = readRecord(readFile(folder + "/refreshed/D202014.record"), "refreshed");
    EXPECT_EQ(record.matches.size(), 1105u);
    EXPECT_EQ(record.selection, "before 2026-01-01");

    // The new files never go over the ones they are judged against.
    const auto [outSame, statusSame, errorsSame] = runCapturing(
        {"refresh", "--players", "women", "--calibration", folder + "/refreshed", "--out", folder + "/refreshed"});
    EXPECT_EQ(statusSame, 1);
}

}  // namespace

namespace {

// A league of 17 matches is not handed files of its own: pooled with the
// rest they measure as the pooled file does, so the fit says the pooled
// file serves it and writes nothing.
TEST(CompetitionFit, ALeagueWhoseOwnFileIsNoBetterIsToldSo)
{
    if (!std::filesystem::is_directory(KARVO_CRICSHEET_DIR)) {
        GTEST_SKIP() << "Cricsheet's downloads of the development matches are not in " KARVO_CRICSHEET_DIR;
    }
    const std::string folder = freshScratchFolder();
    const std::string out = folder + "/out";
    const auto [shown, status, errors] =
        runCapturing({"fit", "--competition", "MLC", "--folds", "2", "--out", out}, folder + "/scratch");
    EXPECT_EQ(status, 1);
    EXPECT_NE(shown.find("odi: no 50-over matches of competition MLC: D502014 not fitted"), std::string::npos) << shown;
    EXPECT_NE(shown.find("### competition MLC: 20 overs, 17 matches of its own"), std::string::npos) << shown;
    EXPECT_NE(errors.find("competition MLC: no own file has on-par chances nearer even"), std::string::npos) << errors;
    EXPECT_NE(errors.find("the pooled file serves this competition; D202014 not written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out + "/D202014"));
    EXPECT_FALSE(std::filesystem::exists(out + "/D502014"));
}

}  // namespace
