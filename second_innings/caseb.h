#pragma once
// Interruptions during team-2's innings: revised targets with penalty runs,
// revised par tables from the last stoppage, and the result when no play
// follows it.

#include <cstdint>

#include "driver/case_context.h"

void caseb(CaseContext& context, std::int32_t& quotaBalls, float& parTotal);
