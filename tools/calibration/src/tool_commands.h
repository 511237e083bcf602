// The calibration tool's commands, run from the command line's arguments.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tool_options.h"

// Runs the command that `arguments` (those after the program's name) name,
// with `defaults` for the options not given; figures go to standard output,
// messages to `errors`. Returns the exit status: 0 done, 1 the work failed
// (message given), 2 the command line was refused (usage shown).
int runTool(const std::vector<std::string>& arguments, const ToolOptions& defaults, std::ostream& errors);
