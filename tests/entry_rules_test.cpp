// What a stoppage's entries may be, at the edges of each rule: both
// innings' steps ask again for anything these refuse.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "case_core/entry_rules.h"

namespace {

TEST(EntryRules, AStoppageFallsWithinTheOversInForceAndNotBeforeTheLast)
{
    EXPECT_TRUE(stoppagePointAllowed(0, 300, 0));
    EXPECT_TRUE(stoppagePointAllowed(300, 300, 0));    // at the last ball
    EXPECT_TRUE(stoppagePointAllowed(120, 300, 120));  // again where play stopped before
    EXPECT_FALSE(stoppagePointAllowed(301, 300, 0));
    EXPECT_FALSE(stoppagePointAllowed(119, 300, 120));
    EXPECT_FALSE(stoppagePointAllowed(-1, 300, 0));
    EXPECT_FALSE(stoppagePointAllowed(std::int64_t{std::numeric_limits<std::int32_t>::max()} * 6, 300, 0));
}

TEST(EntryRules, WicketsNeverFallBackAndStopAtNine)
{
    EXPECT_TRUE(wicketsLostAllowed(0, 0));
    EXPECT_TRUE(wicketsLostAllowed(9, 0));
    EXPECT_TRUE(wicketsLostAllowed(4, 4));
    EXPECT_FALSE(wicketsLostAllowed(10, 0));
    EXPECT_FALSE(wicketsLostAllowed(3, 4));
    EXPECT_FALSE(wicketsLostAllowed(-1, 0));
}

TEST(EntryRules, AnInningsIsCutBetweenTheBallsBowledAndTheOversInForce)
{
    EXPECT_TRUE(reschedulingAllowed(120, 120, 300));  // cut to the balls bowled: the innings ends
    EXPECT_TRUE(reschedulingAllowed(300, 120, 300));  // nothing lost
    EXPECT_FALSE(reschedulingAllowed(119, 120, 300));
    EXPECT_FALSE(reschedulingAllowed(301, 120, 300));
    EXPECT_FALSE(reschedulingAllowed(std::int64_t{std::numeric_limits<std::int32_t>::max()} * 6, 120, 300));
}

}  // namespace
