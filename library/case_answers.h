#pragma once
// A case turned into what an official types at the console, line by line,
// each line tagged with the entry it answers, in the order the dialogue asks:
// noted down while the case is computed (case_core/case_outcome.h), for front
// ends that script the programs. The tests hold the lines against them.

#include <string>
#include <vector>

#include "case_core/typed_answers.h"
#include "karvo/case.h"

namespace karvo {

using TypedLine = ::TypedAnswer;

struct TypedCase {
    // Up to team-2's score when the chase is decided on it, without the
    // answer to the question for another case. For a case refused at an
    // entry they end with that entry's line.
    std::vector<TypedLine> lines;
};

// Computed with the calibration the programs ship with.
TypedCase typedCase(const Case& match);

// The lines joined, each with its line end.
std::string joinedLines(const std::vector<TypedLine>& lines);

}  // namespace karvo
