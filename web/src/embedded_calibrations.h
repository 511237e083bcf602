#pragma once
// The shipped calibration files, built into the engine so that the page
// needs no file and no network (generated at configure time from data/).

#include <string_view>

std::string_view embeddedOdiCalibration();
std::string_view embeddedT20Calibration();
