// The shipped calibration files regenerate byte for byte from the match data
// (skipped where the match data is not at hand).
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calibration_file.h"
#include "match_data.h"
#include "scoring_model.h"
#include "shipped_files.h"

namespace {

}  // namespace

TEST(Regeneration, GivesTheShippedBytes)
{
    const std::string dataDir = KARVO_CALIB_DATA_DIR;
    if (!dataPresent(dataDir)) {
        GTEST_SKIP() << "match data not found in " << dataDir
                     << ": cannot check that the shipped files regenerate byte for byte";
    }
    for (Format format : {Format::odi, Format::t20}) {
        SCOPED_TRACE(formatInfo(format).calibrationName);
        const MatchData data = loadMatchData(dataDir, format);
        const ScoringModel model = fitScoringModel(data, shippedOptions(format).halfLifeYears);
        const std::string text = calibrationText(buildCalibration(model, format, shippedOptions(format)));
        const std::string shipped = readFile(shippedPath(format));
        EXPECT_EQ(text.size(), shipped.size());
        EXPECT_TRUE(text == shipped) << "regenerated file differs from the shipped one";
        // And once more: nothing depends on the run.
        EXPECT_TRUE(calibrationText(buildCalibration(fitScoringModel(data, shippedOptions(format).halfLifeYears),
                                                     format, shippedOptions(format))) == text);
    }
}
