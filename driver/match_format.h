#pragma once
// What differs between the 50-over and the 20-over program: the overs limit,
// the calibration file and a handful of texts. Everything else is shared.

#include <cstdint>
#include <string_view>

#include "curves/scoring_curves.h"

struct MatchFormat {
    std::int32_t maxOvers;
    std::string_view maxOversMessage;
    std::string_view quotaPromptText;
    std::string_view calibrationFileName;
    std::string_view titleFormatLine;
    std::string_view versionLine;
    std::string_view instructionsTitleLine;
    std::string_view instructionsRuleLine;
    std::string_view formatLine;
    std::string_view siblingProgramLine;
    std::string_view enterKeyLine;
    std::string_view waitText;
    std::string_view team2OversPromptText;
    std::string_view team2ReschedulePromptText;
    std::string_view team1ReschedulePromptText;
};

extern const MatchFormat odiFormat;
extern const MatchFormat t20Format;
