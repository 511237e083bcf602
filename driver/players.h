#pragma once
// Whose matches the calibration in use was fitted on. Women's matches score
// lower than men's, and a par or target fitted on the one is not fair for the
// other, so each format ships two files: the men's, which the programs read
// unless told otherwise, and the women's, of the same name in a folder
// women/ beside it. Whatever runs on the women's files says so on its title
// screen, so that a printed transcript shows which curves it used.

#include <string>
#include <string_view>

#include "curves/match_formats.h"

enum class Players { men, women };

// The file a program of the format whose calibration file is `fileName`
// reads for `players`: "D502014" or "women/D502014".
inline std::string calibrationFileFor(std::string_view fileName, Players players)
{
    if (players == Players::men) return std::string(fileName);
    return std::string(womensCalibrationFolder) + "/" + std::string(fileName);
}

// The title screen's line that tells a women's run from a men's.
inline std::string womensTitleLine(std::string_view fileName)
{
    return "        for women's matches (calibration file " + calibrationFileFor(fileName, Players::women) + ")";
}
