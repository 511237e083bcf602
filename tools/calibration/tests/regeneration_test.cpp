// The shipped calibration files, men's and women's, and their records, made
// again byte for byte from Cricsheet's downloads of the development matches
// (skipped, saying so, where the downloads are not at hand).
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "calibration_fit.h"
#include "cricsheet_reader.h"
#include "shipped_files.h"

namespace {

void expectShippedBytes(Players players, const std::string& shippedFolder)
{
    const std::string downloads = KARVO_CRICSHEET_DIR;
    if (!std::filesystem::is_directory(downloads)) {
        GTEST_SKIP() << "Cricsheet's downloads of the development matches are not in " << downloads
                     << ": cannot check that the shipped files are made again byte for byte";
    }
    const CricsheetReader reader({downloads});
    for (const Format format : toolFormats) {
        const std::string name = formatInfo(format).calibrationName;
        SCOPED_TRACE(shippedFolder + name);
        const MatchData data = loadMatches(reader, {format, players, {}});
        const FittedCalibration fitted = fitCalibration(data, players, shippedOptions(format, players));
        const std::string shipped = readFile(shippedFolder + name);
        EXPECT_EQ(fitted.text.size(), shipped.size());
        EXPECT_TRUE(fitted.text == shipped) << "the file made again differs from the shipped one";
        EXPECT_EQ(recordText(fitted.record), readFile(shippedFolder + recordFileName(name)))
            << "the record made again differs from the shipped one";
    }
}

}  // namespace

TEST(Regeneration, GivesTheShippedBytes)
{
    expectShippedBytes(Players::men, std::string(KARVO_CALIB_REPO_ROOT) + "/data/");
}

TEST(Regeneration, GivesTheShippedWomensBytes)
{
    expectShippedBytes(Players::women, std::string(KARVO_CALIB_REPO_ROOT) + "/data/women/");
}
