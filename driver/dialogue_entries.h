#pragma once
// Entries shared by the stoppage dialogues of both innings.

#include <cstdint>

#include "driver/console.h"
#include "driver/match_format.h"

constexpr std::int32_t mostWicketsAtStoppage = 9;

// What the entries of a stoppage may be, in either innings; the steps ask
// again until an entry passes. Figures are in balls.
//
// Play stops within the overs in force, and not before the stoppage before.
constexpr bool stoppagePointAllowed(std::int64_t stopBalls, std::int32_t quotaBalls, std::int32_t lastStopBalls)
{
    return stopBalls <= quotaBalls && stopBalls >= lastStopBalls;
}

// Wickets once lost stay lost, and ten would have ended the innings.
constexpr bool wicketsLostAllowed(std::int32_t wicketsLost, std::int32_t leastWickets)
{
    return wicketsLost >= leastWickets && wicketsLost <= mostWicketsAtStoppage;
}

// An innings is cut to no fewer balls than were bowled before the stoppage
// and no more than the overs in force.
constexpr bool reschedulingAllowed(std::int64_t rescheduledBalls, std::int32_t stopBalls, std::int32_t quotaBalls)
{
    return rescheduledBalls >= stopBalls && rescheduledBalls <= quotaBalls;
}

// Runs, whether team-1's total, the penalty runs awarded or team-2's score,
// are never fewer than none: a minus sign is a typing slip.
constexpr const char* negativeRunsComplaint = "   Runs cannot be fewer than 0......Please re-do";

// Overs and balls as typed. Only the total counts, so 14 overs and 8 balls
// are 92 balls; it is formed wide enough that no typed figure overflows.
struct OversAndBalls {
    std::int32_t overs = 0;
    std::int32_t balls = 0;
    std::int64_t total() const { return std::int64_t{overs} * ballsPerOver + balls; }
};

inline OversAndBalls readOversAndBalls(Console& console)
{
    const auto values = console.readIntegers(2);
    return {values[0], values[1]};
}

// Team-2's target after a stoppage, with the overs and balls of the quota
// as the official typed them.
inline void writeTargetInOversAndBalls(Console& console, const OversAndBalls& quota, std::int32_t target, int width)
{
    console.blanks(2)
        .text("The target score for team-2 In ")
        .field(quota.overs, 2)
        .text(",")
        .field(quota.balls, 1)
        .text(" Overs= ")
        .field(target, width)
        .text(" Runs")
        .endLine();
}

// A refused entry: its message between two spacer lines.
inline void complain(Console& console, const char* message)
{
    console.spacerLine();
    console.writeTextLine(message);
    console.spacerLine();
    if (CaseWatch* watch = console.watch()) watch->refused(message, console.readCount());
}
