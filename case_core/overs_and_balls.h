#pragma once
// Overs and balls as the official types them ("30,2"). Only the total counts,
// so 14 overs and 8 balls are 92 balls. The case value owns the total, formed
// wide enough that no typed figure overflows; the console's answers and a
// case's entries are the same value.

#include "karvo/case_value.h"

using OversAndBalls = karvo::Overs;
