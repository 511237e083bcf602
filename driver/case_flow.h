#pragma once
// The case driver: one case after another, from the title screen to the
// question whether to try another, until the user says no.

#include <ostream>
#include <string_view>

#include "driver/calibration_store.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"

// Runs cases until the user declines another; returns the exit status
// (0, or 1 after a message on `errors` when the program had to stop).
// `calibrationLine` is the title screen's line naming the calibration
// `calibration` holds ("" for the default, which shows none).
int runCases(const MatchFormat& format, Console& console, ParScoreFiles& files, CalibrationStore& calibration,
             std::ostream& errors, std::string_view calibrationLine = "");

// The whole program for one format: the real console, par files in the
// working directory, the format's calibration file from the working directory
// or else from beside the installed program. The arguments after the
// program's name (driver/program_options.h): none, or the default set's
// option (--men), for the default calibration; another set's (--women) for
// its file; --calibration PATH for the file at PATH; --help for the usage on
// standard output and status 0. Anything else, and two calibrations, is
// refused with a message on standard error and status 2.
int runProgram(const MatchFormat& format, int argc, const char* const* argv);
