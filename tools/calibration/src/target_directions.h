// Whether a calibration gives every state a target, and every target and par
// the direction an official expects: more runs never lower a target, more
// wickets down never raise team-1's, more overs lost never raise team-2's,
// and a par is never lower for more balls bowled, more wickets down or a
// higher total. Cases are entered into the programs over a grid of states,
// as an official would enter them; the first state that breaks a rule is
// named.
#pragma once

#include <optional>
#include <string>

#include "curves/calibration_table.h"
#include "match_data.h"

// The first state of a match of `format` at which `table` breaks a rule,
// described for a person; nothing when it holds everywhere on the grid.
std::optional<std::string> firstBrokenDirection(const CalibrationTable& table, Format format);
