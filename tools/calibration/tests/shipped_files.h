// Where the tests find the shipped calibration files, and reading a file
// whole.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "match_data.h"

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string shippedPath(Format format)
{
    return std::string(KARVO_CALIB_REPO_ROOT) + "/data/" + formatInfo(format).calibrationName;
}
