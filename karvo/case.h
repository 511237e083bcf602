#pragma once
// karvo: revised targets and par scores for interrupted limited-overs
// matches, for software of its own. A case is what an official types at the
// console programs karvo50 and karvo20; its outcome is every figure they show
// and write, as numbers, and PARBALL and PAROVER as the programs write them.
// A case the programs would refuse names the entry and gives their rule.
//
// This header and the one it includes (the values, karvo/case_value.h) need
// nothing but the standard library.

#include <string>
#include <string_view>
#include <vector>

#include "karvo/case_value.h"

namespace karvo {

// The calibration sets the programs ship, by name ("men", the default, and
// "women": women's matches score lower than men's, and have calibration files
// of their own), in the order they are listed.
std::vector<std::string> calibrationSetNames();

// Computes a case with the calibration it names: the file at its
// calibrationFile, else the shipped set its players name. A set without a
// file for the case's format, or a file that cannot be read or is not a
// calibration, is refused by the entry's name ("players", "calibrationFile").
Answer computeCase(const Case& match);
// The same with a calibration file's text (a 600-record D502014 or D202014),
// which stands in for whatever calibration the case names.
Answer computeCase(const Case& match, std::string_view calibrationText);

// The lines an official would type at the console for the case, each ending
// in a line end (the title screen's Enter first, team-2's score last when the
// programs ask for it), without the answer to the question for another case.
// A women's case is typed to a program started with --women, a case with a
// calibrationFile to one started with --calibration. Empty for a
// case computeCase refuses. The lines are noted down as the case is computed
// from its entries; nothing is computed from them.
std::string consoleAnswers(const Case& match);

// Every rule the entries of a case so far break, all at once: entries missing
// are not refused, and a rule that needs an entry missing or refused (the
// cut of a stoppage whose point is missing) is not judged. No calibration is
// needed. A case this finds nothing in may still be refused by computeCase
// for an entry it needs and lacks.
CaseCheck checkCase(const PartialCase& match);

std::string_view stepName(TargetStep step);

}  // namespace karvo
