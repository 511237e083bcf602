// Chases are judged apart by the wickets already lost: early (0-2 down), the
// middle order in (3-5 down) and the tail in (6-9 down).
#pragma once

#include <array>

constexpr int wicketGroups = 3;

// The group of a side with `wicketsLost` down (0 to 9): 0, 1 or 2.
constexpr int wicketGroupOf(int wicketsLost)
{
    return wicketsLost <= 2 ? 0 : (wicketsLost <= 5 ? 1 : 2);
}

// As the tables and plots name the groups.
constexpr std::array<const char*, wicketGroups> wicketGroupNames{"0-2", "3-5", "6-9"};
