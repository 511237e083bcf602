#pragma once
// The lines that show a target or a result, as the console writes them
// (without the line end) and as the case as a value hands them on. Figures
// too wide for their field show as asterisks.

#include <cstdint>
#include <string>

#include "case_core/overs_and_balls.h"

// No interruption before the chase: the quota in overs and balls.
std::string uninterruptedTargetLine(std::int32_t quotaBalls, std::int32_t target, int width);
// Team-2's overs cut before its innings.
std::string betweenInningsTargetLine(std::int32_t oversGiven, std::int32_t target, int width);
// After a stoppage, with the overs and balls of the quota as typed.
std::string rescheduledTargetLine(const OversAndBalls& quota, std::int32_t target, int width);

// The field the winning margin is shown in; a wider margin shows asterisks.
constexpr int marginFieldWidth = 3;

// The chase decided on its par: team-1 wins by a positive margin (par less
// score), team-2 by a negative one, and none is a tie.
std::string resultLine(std::int64_t runMargin);

// Whether a field shows the figure rather than asterisks.
bool shownInFull(std::int64_t figure, int width);
