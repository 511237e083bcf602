#pragma once
// What an official types at the console for a case's entries, each line
// tagged with the entry it answers ("" for Enter and y/n), so that a front
// end can script the programs.

#include <cstdint>
#include <string>
#include <vector>

#include "case_core/overs_and_balls.h"

struct TypedAnswer {
    std::string text;   // without its line end
    std::string entry;  // the case's entry it answers
};

using TypedAnswers = std::vector<TypedAnswer>;

// Overs and balls as "30,2".
std::string typedOvers(const OversAndBalls& overs);
// The shortest decimal that reads back as the same single-precision runs.
std::string typedRuns(float runs);
