// The rule between a par score and a target, at the edges where the order
// of its steps shows: the run added before truncating, penalty runs added
// after that run, truncation toward zero, and figures held at the 32-bit
// limits.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "curves/target_rule.h"

namespace {

TEST(TargetRule, AParBecomesATargetOneRunAboveIt)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    struct Case {
        float par;
        std::int32_t penaltyRuns;
        std::int32_t target;
    } const cases[] = {
        {240.0f, 0, 241},  {240.99f, 0, 241}, {0.0f, 0, 1},        {-0.5f, 0, 0},  // 0.5 truncated toward zero
        {-1.5f, 0, 0},                                                             // -0.5 truncated toward zero
        {-2.5f, 0, -1},    {-1.5f, 5, 4},  // the penalty joins before truncating: 4.5, not 0 + 5
        {180.25f, 6, 187}, {3.0e9f, 0, most}, {-3.0e9f, 0, least}, {std::numeric_limits<float>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.par << " + " << c.penaltyRuns);
        EXPECT_EQ(targetOfPar(c.par, c.penaltyRuns), c.target);
    }
}

TEST(TargetRule, ATargetsParIsOneRunBelowIt)
{
    EXPECT_EQ(parOfTarget(241), 240);
    EXPECT_EQ(parOfTarget(0), -1);
    EXPECT_EQ(parOfTarget(std::numeric_limits<std::int32_t>::min()),
              std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1);
    for (const float par : {0.0f, 17.0f, 240.0f, 299.0f}) EXPECT_EQ(parOfTarget(targetOfPar(par)), par);
}

}  // namespace
