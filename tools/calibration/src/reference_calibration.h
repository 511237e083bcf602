// Calibration text made from the published 2002 table, so that the
// programs' own arithmetic can be judged apart from its curves: progress at
// p = the table's resources of a fresh innings of p percent of 300 balls
// (relative to 50 overs), wicket value for w at p percent of the format's
// quota = resources used with w down. Every band is the same.
#pragma once

#include <string>

#include "evaluation.h"
#include "match_data.h"

std::string table2002CalibrationText(const ResourceTable2002& table, Format format);
