#pragma once
// The case driver: one case after another, from the title screen to the
// question whether to try another, until the user says no.

#include <ostream>

#include "driver/calibration_store.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"

// Runs cases until the user declines another; returns the exit status
// (0, or 1 after a message on `errors` when the program had to stop).
int runCases(const MatchFormat& format, Console& console, ParScoreFiles& files, CalibrationStore& calibration,
             std::ostream& errors);

// The whole program for one format: the real console, par files in the
// working directory, the format's calibration file from the working directory
// or else from beside the installed program.
int runProgram(const MatchFormat& format);
