#pragma once
// A whole case as a value, computed: its entries taken in the order the
// console asks for them, and either the outcome or the first entry refused,
// by name, with its reason and the console's complaint. On the way, what an
// official would type for the case can be noted down: the same walk, so the
// lines follow the questions the figures come from.

#include "case_core/typed_answers.h"
#include "curves/calibration_table.h"
#include "curves/match_formats.h"
#include "karvo/case_value.h"

// `typed`, when given, receives each line typed up to the end of the case or
// up to the line of the entry refused (without the answer to the question
// for another case).
karvo::Answer computeOutcome(const karvo::Case& match, const FormatFacts& format, const CalibrationTable& table,
                             TypedAnswers* typed = nullptr);
