// One calibration file fitted on a set of matches, with the record of what
// it was fitted on.
#pragma once

#include <string>

#include "calibration_file.h"
#include "fit_record.h"
#include "match_choice.h"
#include "match_data.h"
#include "scoring_model.h"

struct FittedCalibration {
    ScoringModel model;
    std::string text;  // the file, as the programs read it
    FitRecord record;
};

// How much each match of `data` counts in a fit for `choice`: all alike
// when it chooses every match; otherwise 1 for a chosen match, and the rest
// share settings.poolMatches between them.
MatchWeight choiceWeights(const MatchData& data, const MatchChoice& choice, const CalibrationOptions& settings);

// The file of `data.format` fitted on `data` with `settings`, for
// `players`, the matches of `choice` its own.
FittedCalibration fitCalibration(const MatchData& data, Players players, const CalibrationOptions& settings,
                                 const MatchChoice& choice = {});
