#pragma once
// Where a program finds its calibration file. The working directory comes
// first, by bare name, so that a folder prepared with a file of its own keeps
// using it; failing that, the copy installed with the program, found from the
// program's own location so that an installed tree still works once moved.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "curves/calibration_table.h"

// The folder of the installed calibration files, relative to the folder that
// holds the programs (the same in the build tree as in an installed one).
std::string_view shippedCalibrationFolder();

// The places to look, in order: `fileName` in the working directory, then
// `fileName` in `dataFolder` beside the folder of `program` (skipped when
// `program` is empty, that is unknown).
std::vector<std::filesystem::path> calibrationCandidates(std::string_view fileName,
                                                         const std::filesystem::path& program,
                                                         std::string_view dataFolder = shippedCalibrationFolder());

// The first candidate that exists. When none does, throws StopProgram naming
// the file and every place looked (relative places made absolute).
std::string chooseCalibrationFile(std::string_view fileName, const std::vector<std::filesystem::path>& candidates);

// Opens and reads the calibration file at `path`; a file that cannot be
// opened throws StopProgram.
CalibrationTable loadCalibrationFile(const std::string& path);

// The running program's own file, symbolic links resolved; empty where the
// system cannot tell.
std::filesystem::path runningProgram();
