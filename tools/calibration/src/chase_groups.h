// The groups the fairness tables judge chases apart in: by the wickets
// already lost, early (0-2 down), the middle order in (3-5 down) and the tail
// in (6-9 down); and by team-1's total, low, middling or high for the format.
#pragma once

#include <array>
#include <string>

#include "match_data.h"

constexpr int wicketGroups = 3;

// The group of a side with `wicketsLost` down (0 to 9): 0, 1 or 2.
constexpr int wicketGroupOf(int wicketsLost)
{
    return wicketsLost <= 2 ? 0 : (wicketsLost <= 5 ? 1 : 2);
}

// As the tables and plots name the groups.
constexpr std::array<const char*, wicketGroups> wicketGroupNames{"0-2", "3-5", "6-9"};

constexpr int totalGroups = 3;

// A total is middling from `middling` on and high from `high` on: 220 and
// 280 in men's 50-over matches, 140 and 180 in 20-over ones. Women's
// matches score about an eighth less in 50 overs and a fifth less in 20, and
// their groups are as much lower: 190 and 250, 115 and 145.
struct TotalBounds {
    int middling;
    int high;
};

constexpr TotalBounds totalBoundsOf(Format format, Players players = Players::men)
{
    if (players == Players::women) {
        return format == Format::odi ? TotalBounds{190, 250} : TotalBounds{115, 145};
    }
    return format == Format::odi ? TotalBounds{220, 280} : TotalBounds{140, 180};
}

// The group of team-1's `total`: 0 low, 1 middling, 2 high.
constexpr int totalGroupOf(int total, Format format, Players players = Players::men)
{
    const TotalBounds bounds = totalBoundsOf(format, players);
    return total < bounds.middling ? 0 : (total < bounds.high ? 1 : 2);
}

// "< 220", "220-279", ">= 280" (men's 50 overs).
inline std::string totalGroupName(int group, Format format, Players players = Players::men)
{
    const TotalBounds bounds = totalBoundsOf(format, players);
    if (group == 0) {
        return "< " + std::to_string(bounds.middling);
    }
    if (group == 1) {
        return std::to_string(bounds.middling) + "-" + std::to_string(bounds.high - 1);
    }
    return ">= " + std::to_string(bounds.high);
}
