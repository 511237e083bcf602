// The shipped calibration files, men's and women's, regenerate byte for byte
// from the match data (skipped where the match data is not at hand).
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calibration_file.h"
#include "match_data.h"
#include "scoring_model.h"
#include "shipped_files.h"

namespace {

void expectShippedBytes(Players players, const std::string& dataDir, const std::string& shippedFolder)
{
    if (!dataPresent(dataDir)) {
        GTEST_SKIP() << "match data not found in " << dataDir
                     << ": cannot check that the shipped files regenerate byte for byte";
    }
    for (Format format : {Format::odi, Format::t20}) {
        SCOPED_TRACE(formatInfo(format).calibrationName);
        const CalibrationOptions options = shippedOptions(format, players);
        const MatchData data = loadMatchData(dataDir, format);
        const ScoringModel model = fitScoringModel(data, options.halfLifeYears);
        const std::string text = calibrationText(buildCalibration(model, format, options));
        const std::string shipped = readFile(shippedFolder + formatInfo(format).calibrationName);
        EXPECT_EQ(text.size(), shipped.size());
        EXPECT_TRUE(text == shipped) << "regenerated file differs from the shipped one";
        // And once more: nothing depends on the run.
        EXPECT_TRUE(calibrationText(buildCalibration(fitScoringModel(data, options.halfLifeYears), format, options)) ==
                    text);
    }
}

}  // namespace

TEST(Regeneration, GivesTheShippedBytes)
{
    expectShippedBytes(Players::men, KARVO_CALIB_DATA_DIR, std::string(KARVO_CALIB_REPO_ROOT) + "/data/");
}

TEST(Regeneration, GivesTheShippedWomensBytes)
{
    expectShippedBytes(Players::women, std::string(KARVO_CALIB_DATA_DIR) + "/women",
                       std::string(KARVO_CALIB_REPO_ROOT) + "/data/women/");
}
