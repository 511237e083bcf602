// Every shipped calibration file, men's and women's, gives every state a
// target, and every target and par the direction an official expects; the
// sweep names the first state of a file that does not.
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "match_data.h"
#include "shipped_files.h"
#include "target_directions.h"

#include "curves/calibration_table.h"

namespace {

CalibrationTable tableAt(const std::string& path)
{
    std::istringstream in(readFile(path));
    return readCalibrationTable(in, path);
}

struct ShippedFile {
    Format format;
    const char* folder;  // below data/
};

class ShippedDirections : public testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedDirections, EveryStateHasATargetThatMovesTheRightWay)
{
    const FormatInfo& info = formatInfo(GetParam().format);
    const std::string path = std::string(KARVO_CALIB_REPO_ROOT) + "/data/" + GetParam().folder + info.calibrationName;
    const std::optional<std::string> broken = firstBrokenDirection(tableAt(path), GetParam().format);
    EXPECT_FALSE(broken) << path << ": " << broken.value_or("");
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedDirections,
                         testing::Values(ShippedFile{Format::odi, ""}, ShippedFile{Format::t20, ""},
                                         ShippedFile{Format::odi, "women/"}, ShippedFile{Format::t20, "women/"}),
                         [](const testing::TestParamInfo<ShippedFile>& file) {
                             return std::string(file.param.folder[0] == 'w' ? "women_" : "men_") +
                                    formatInfo(file.param.format).tag;
                         });

// A band whose early pars with no wicket down are 0 (the fault of the curves
// that shrank a low total's chase too far) values an innings stopped early
// as worth nothing: the sweep names that state.
TEST(Directions, NamesTheStateThatGetsNoTarget)
{
    CalibrationTable table = tableAt(shippedPath(Format::t20));
    for (int percent = 1; percent <= 20; ++percent) table.rows[static_cast<std::size_t>(percent - 1)][1] = 0.0f;
    const std::optional<std::string> broken = firstBrokenDirection(table, Format::t20);
    ASSERT_TRUE(broken);
    EXPECT_EQ(*broken, "team-1's innings ended at 0.1 overs with 0 down and 0 runs gets no target");
}

// Wicket values that fall with the wickets lost make more wickets down worth
// a higher target, or a lower par: either way the sweep stops there.
TEST(Directions, NamesAParThatFallsWithMoreWicketsDown)
{
    CalibrationTable table = tableAt(shippedPath(Format::odi));
    for (auto& row : table.rows) row[10] = row[9] * 0.5f;  // 9 down below 8 down
    const std::optional<std::string> broken = firstBrokenDirection(table, Format::odi);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("with 9 down"), std::string::npos) << *broken;
}

// Only the par tables read the curves at the last ball of the innings: at
// 100 percent every band holds 8 down above 9 down, by less than the 99th
// percent parts them the other way, so that team-1's innings ended a ball
// earlier still values 9 down as more used up. No target turns; the sweep
// names the par at the last ball that is lower with a wicket more.
TEST(Directions, NamesAParAtTheLastBallThatFallsWithMoreWicketsDown)
{
    CalibrationTable table = tableAt(shippedPath(Format::t20));
    for (int band = 0; band < calibrationBands; ++band) {
        const auto& percent99 = table.rows[static_cast<std::size_t>(band * 100 + 98)];
        auto& percent100 = table.rows[static_cast<std::size_t>(band * 100 + 99)];
        percent100[9] = percent100[10] + 2.0f * (percent99[10] - percent99[9]);
    }
    const std::optional<std::string> broken = firstBrokenDirection(table, Format::t20);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->find("the par at 20.0 overs with 9 down"), 0u) << *broken;
    EXPECT_NE(broken->find("with a wicket fewer"), std::string::npos) << *broken;
}

}  // namespace
