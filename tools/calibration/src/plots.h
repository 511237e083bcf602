// SVG plots for the calibration report.
#pragma once

#include <string>
#include <vector>

#include "evaluation.h"
#include "match_data.h"
#include "par_source.h"

namespace calib {

// Writes <tag>-bands.svg (the curves of every band) and <tag>-par.svg
// (par against the real scores of chases) into `dir`.
void writePlots(const std::string& dir, Format format, ParSource& curves,
                const std::vector<ChaseState>& states);

}  // namespace calib
