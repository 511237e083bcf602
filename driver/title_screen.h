#pragma once
// The title screen each case starts with; it waits for Enter and clears the
// screen.

#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/players.h"

void showTitleScreen(Console& console, const MatchFormat& format, Players players);
