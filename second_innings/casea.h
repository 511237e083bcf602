#pragma once
// An interruption between the innings: team-2 is given fewer overs, and the
// runs figure its par is scaled from shrinks with the run potential lost.

#include <cstdint>

#include "driver/case_context.h"

void casea(CaseContext& context, std::int32_t& quotaBalls, float& parTotal, const float& progressAtQuota);
