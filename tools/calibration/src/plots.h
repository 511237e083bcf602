// SVG plots for the calibration report.
#pragma once

#include <string>
#include <vector>

#include "evaluation.h"
#include "match_data.h"
#include "par_source.h"
#include "virtual_interruption.h"

// Writes <tag>-bands.svg (the curves of every band), <tag>-par.svg (par
// against the real scores of chases) and <tag>-par-by-total.svg (the on-par
// chance against team-1's total) into `dir`.
void writePlots(const std::string& dir, Format format, ParSource& curves, const std::vector<ChaseState>& states);

// Writes <tag>-interruptions.svg into `dir`: for each kind of interruption,
// the mean change in team-2's chance against the overs lost, one line for
// each named set of revised targets.
void writeDriftPlot(const std::string& dir, Format format, const std::vector<NamedCases>& sets);

// Writes `path`: the on-par chance of a competition's chases season by
// season, with the pooled file and with the competition's own.
void writeCompetitionPlot(const std::string& path, const std::string& title, const std::vector<ChaseState>& pooled,
                          const std::vector<ChaseState>& own);
