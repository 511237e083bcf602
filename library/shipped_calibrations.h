#pragma once
// The calibration files the programs ship with, built into the library so
// that a case needs no file (generated at configure time from data/, for
// every format cmake/match_formats.cmake describes).

#include <string_view>

namespace karvo {
// The shipped file of that name ("D502014", or "women/D502014" for the
// women's), byte for byte; empty for a name no format has.
std::string_view shippedCalibration(std::string_view fileName);
}  // namespace karvo
