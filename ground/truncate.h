#pragma once
// Every real that becomes a whole number (a target, a par score, a curve
// index) is truncated toward zero. Figures far beyond any cricket score are
// held at the 32-bit limits instead of overflowing; they only ever reach the
// screen as a field of asterisks. Not-a-number counts as 0.

#include <cmath>
#include <cstdint>
#include <limits>

inline std::int32_t truncateTowardZero(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    if (value <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}
