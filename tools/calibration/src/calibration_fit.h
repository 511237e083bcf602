// One calibration file fitted on a set of matches, with the record of what
// it was fitted on.
#pragma once

#include <string>

#include "calibration_file.h"
#include "fit_record.h"
#include "match_data.h"
#include "scoring_model.h"

struct FittedCalibration {
    ScoringModel model;
    std::string text;  // the file, as the programs read it
    FitRecord record;
};

// The file of `data.format` fitted on `data` with `settings`, for
// `players`; `selection` says in the record which matches were asked for.
FittedCalibration fitCalibration(const MatchData& data, Players players, const CalibrationOptions& settings,
                                 const std::string& selection);
