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

// Whether the tool has a command of this name.
bool isToolCommand(const std::string& name);

// The usage's lines for the commands: each command's name, and what it does
// in a column beside the names.
std::string commandsUsage();
