#pragma once
// A case turned into what an official types at the console, line by line,
// each line tagged with the entry it answers, in the order the dialogue asks.

#include <optional>
#include <string>
#include <vector>

#include "karvo/case.h"

namespace karvo {

struct TypedLine {
    std::string text;   // without its line end
    std::string entry;  // the case's entry it answers ("" for Enter and y/n)
};

struct TypedCase {
    std::vector<TypedLine> lines;
    // A case the dialogue cannot take in this shape (a stoppage after the
    // innings ended, more than 32 stoppages, ...): the lines stop before it.
    std::optional<Refusal> shapeRefusal;
    // Whether no play follows team-2's last stoppage.
    bool team2Ended = false;
};

TypedCase typedCase(const Case& match);

// The lines joined, each with its line end.
std::string joinedLines(const std::vector<TypedLine>& lines);

}  // namespace karvo
