// How far a new calibration moves what officials see: the par scores and
// the three kinds of revised target, old file against new over a grid of
// states, each figure from the programs' own arithmetic.
#pragma once

#include <string>
#include <vector>

#include "match_data.h"

struct Moves {
    std::string kind;    // "par score", "chase cut short", ...
    int states = 0;      // states where both files give a figure
    int moved = 0;       // of them, where the figure changed
    double meanAbs = 0;  // mean |new - old|, runs
    int largest = 0;     // the largest |new - old|
    std::string where;   // the first state where it is that large, with both figures
};

// Old file against new (each a calibration file's path) for `format`.
std::vector<Moves> calibrationMoves(Format format, const std::string& oldPath, const std::string& newPath);

std::string movesMarkdown(const std::vector<Moves>& moves);
