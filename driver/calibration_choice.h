#pragma once
// The calibration a run of a program reads: a shipped set's file, looked for
// where the shipped files are, or a file given by its path, read as given.
// Whatever runs on a calibration other than the default says so on its title
// screen, with the file's name, so that a printed transcript shows which
// curves it used.

#include <string>

#include "curves/calibration_files.h"

struct CalibrationChoice {
    std::string file;       // its name below the data folder, or its path
    bool byPath = false;    // read at `file` as given, not looked for
    std::string titleLine;  // the title screen's line naming it; "" for none
};

inline CalibrationChoice shippedCalibrationChoice(const ShippedCalibrationSet& set, const FormatFacts& format)
{
    CalibrationChoice choice{calibrationFileOf(set, format), false, ""};
    if (!set.titleLine.empty())
        choice.titleLine = "        " + std::string(set.titleLine) + " (calibration file " + choice.file + ")";
    return choice;
}

inline CalibrationChoice calibrationChoiceAt(const std::string& path)
{
    return {path, true, "        with the calibration file " + path};
}
