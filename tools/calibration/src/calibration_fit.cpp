/*
 * Fits one scoring model, builds the calibration text from it and records what went in; the match
 * choice reaches the fit only as a weight function, made first.
 */
#include "calibration_fit.h"

#include <memory>

#include "tool_options.h"

MatchWeight choiceWeights(const MatchData& data, const MatchChoice& choice, const CalibrationOptions& settings)
{
    if (!choice.narrows()) {
        return {};
    }
    std::size_t others = 0;
    for (const Match& match : data.matches) {
        others += choice.keeps(match) ? 0 : 1;
    }
    // With poolMatches 300 and 1200 other matches, each of those counts 0.25; with no others the
    // share goes unused, and 0 avoids a division by zero.
    const double eachOther = others > 0 ? settings.poolMatches / static_cast<double>(others) : 0.0;
    return [choice, eachOther](const Match& match) { return choice.keeps(match) ? 1.0 : eachOther; };
}

FittedCalibration fitCalibration(const MatchData& data, Players players, const CalibrationOptions& settings,
                                 const MatchChoice& choice)
{
    FittedCalibration fitted;
    fitted.model = fitScoringModel(data, settings.halfLifeYears, choiceWeights(data, choice, settings));
    fitted.text = calibrationText(buildCalibration(fitted.model, data.format, settings));
    fitted.record =
        recordOf(formatInfo(data.format).calibrationName, data, players, choice.describe(), settingsText(settings));
    return fitted;
}
