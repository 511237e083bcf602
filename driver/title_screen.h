#pragma once
// The title screen each case starts with; it waits for Enter and clears the
// screen.

#include <string_view>

#include "driver/console.h"
#include "driver/match_format.h"

// `calibrationLine` names the calibration in use under the data's source; ""
// shows no line (the default's screen).
void showTitleScreen(Console& console, const MatchFormat& format, std::string_view calibrationLine);
