#include "calibration_fit.h"

#include "tool_options.h"

FittedCalibration fitCalibration(const MatchData& data, Players players, const CalibrationOptions& settings,
                                 const std::string& selection)
{
    FittedCalibration fitted;
    fitted.model = fitScoringModel(data, settings.halfLifeYears);
    fitted.text = calibrationText(buildCalibration(fitted.model, data.format, settings));
    fitted.record = recordOf(formatInfo(data.format).calibrationName, data, players, selection, settingsText(settings));
    return fitted;
}
