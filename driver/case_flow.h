#pragma once
// The case driver: one case after another, from the title screen to the
// question whether to try another, until the user says no.

#include <ostream>

#include "driver/calibration_store.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"
#include "driver/players.h"

// Runs cases until the user declines another; returns the exit status
// (0, or 1 after a message on `errors` when the program had to stop).
// `players` says whose calibration `calibration` holds, for the title screen.
int runCases(const MatchFormat& format, Console& console, ParScoreFiles& files, CalibrationStore& calibration,
             std::ostream& errors, Players players = Players::men);

// The whole program for one format: the real console, par files in the
// working directory, the format's calibration file from the working directory
// or else from beside the installed program. The arguments after the
// program's name: none or --men for the men's calibration, --women for the
// women's, --help for the usage on standard output and status 0; anything
// else, and --women with --men, is refused with a message on standard error
// and status 2.
int runProgram(const MatchFormat& format, int argc, const char* const* argv);
