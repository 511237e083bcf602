#pragma once
// When no play follows the last stoppage of the chase, the match is decided
// on the par score at that stoppage.

#include <cstdint>

#include "driver/console.h"

// The field the winning margin is shown in; a wider margin shows asterisks.
constexpr int marginFieldWidth = 3;

// Asks for team-2's actual score and declares the result when the revised
// remainder of the last stoppage is exactly 0; otherwise play goes on.
void declareChaseResult(Console& console, float revisedRemainder, std::int32_t revisedTarget);
