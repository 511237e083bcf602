#pragma once
// The calibration files the programs ship with, built into the library so
// that a case needs no file (generated at configure time from data/).

#include <string_view>

namespace karvo {
std::string_view shippedOdiCalibration();
std::string_view shippedT20Calibration();
}  // namespace karvo
