#pragma once
// The shipped calibration files, built into the engine so that the page
// needs no file and no network (generated at configure time from data/).

#include <string_view>

// The bytes of the calibration file `name` (as a format names it), "" for a
// file the build did not embed.
std::string_view embeddedCalibration(std::string_view name);
