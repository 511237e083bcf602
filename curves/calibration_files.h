#pragma once
// Whose matches a calibration was fitted on. Women's matches score lower than
// men's, and a par or target fitted on the one is not fair for the other, so
// each format ships two files: the men's, read unless told otherwise, and the
// women's, of the same name in a folder women/ beside it.

#include <string>
#include <string_view>

#include "curves/match_formats.h"

enum class Players { men, women };

// The file for `players` of the format whose calibration file is `fileName`:
// "D502014" or "women/D502014".
inline std::string calibrationFileFor(std::string_view fileName, Players players)
{
    if (players == Players::men) return std::string(fileName);
    return std::string(womensCalibrationFolder) + "/" + std::string(fileName);
}
