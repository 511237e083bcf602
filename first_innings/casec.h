#pragma once
// Interruptions during team-1's innings: the stoppages and the runs are taken
// down, team-2's target is shown, and team-1's adjusted score and final quota
// are handed back for the rest of the case.

#include <cstdint>

#include "driver/case_context.h"

void casec(CaseContext& context, float& parTotal, std::int32_t& quotaBalls);
