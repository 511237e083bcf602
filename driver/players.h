#pragma once
// Whatever runs on the women's calibration files says so on its title
// screen, so that a printed transcript shows which curves it used.

#include <string>
#include <string_view>

#include "curves/calibration_files.h"

// The title screen's line that tells a women's run from a men's.
inline std::string womensTitleLine(std::string_view fileName)
{
    return "        for women's matches (calibration file " + calibrationFileFor(fileName, Players::women) + ")";
}
