// The shape of the progress curve, searched on the revised targets of real
// matches. A progress curve with one exponent keeps the same share of the
// runs to come for the same share of the balls at every stage of a chase;
// the search lets the exponent change along the innings (the setting
// `shape`: exponents at 10, 20, ..., 90 percent) and keeps the change that
// brings the revised targets of every kind nearest team-2's chance as it
// was, measured against the 2002 table's curves in the same programs.
//
// The wicket curves are those of the settings given, fitted on every match;
// each tenth of the matches (by match) is judged by win models fitted on the
// other nine. The matches from the cut-off on, judged by win models fitted on
// the earlier ones, are shown too; they took part in the search.
#pragma once

#include <array>
#include <string>

#include "calibration_file.h"
#include "evaluation.h"
#include "interruption_fairness.h"
#include "match_data.h"

// Mean dP and mean |dP| of each kind of revised target, as shares (0.01 is
// one percentage point).
struct KindFigures {
    std::array<double, interruptionKinds> meanDp{};
    std::array<double, interruptionKinds> meanAbsDp{};
};

KindFigures kindFigures(const std::vector<VirtualInterruption>& cases);

// What the search minimises: the largest ratio of a kind's mean |dP| to the
// 2002 table's on the same matches (the kind furthest behind it), a tenth of
// the mean ratio (so that, of two shapes as far behind in their worst kind,
// the one better in the others wins), a penalty for a kind whose mean dP
// leans more than 2 points to one side, and the sum of the squared steps
// between neighbouring exponents, so that the shape stays smooth where the
// targets hardly tell one exponent from the next.
double shapeScore(const KindFigures& ours, const KindFigures& table2002,
                  const std::array<double, progressShapePoints>& shape);

struct ShapeSearchReport {
    std::array<double, progressShapePoints> shape{};
    std::string text;  // Markdown: the shape and its figures, earlier matches and later ones
};

ShapeSearchReport searchProgressShape(const MatchData& data, Format format, const CalibrationOptions& base,
                                      const std::string& cutoff, int folds, const ResourceTable2002& table2002);
