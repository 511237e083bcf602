#pragma once
// What a program's arguments ask for: a shipped calibration set by its name
// (--women, --men), a calibration file by its path (--calibration PATH), or
// the usage (--help). The options are made from the list of calibration sets
// the programs ship, so a new set is a new option.

#include <string>
#include <string_view>
#include <vector>

#include "curves/calibration_files.h"
#include "driver/calibration_choice.h"

struct ProgramArguments {
    bool help = false;    // show the usage and stop
    std::string refusal;  // why the arguments are refused (status 2); "" when taken
    CalibrationChoice calibration;
};

// Reads the arguments after the program's name (`program`, for the
// messages). Help asked for before anything is refused is help.
ProgramArguments readProgramArguments(std::string_view program, const FormatFacts& format,
                                      const std::vector<std::string_view>& arguments,
                                      CalibrationSets sets = calibrationSets);

// The usage, for standard output.
std::string programUsage(std::string_view program, const FormatFacts& format, CalibrationSets sets = calibrationSets);
