#pragma once
// What differs between the 50-over and the 20-over program, written once for
// each: the format's facts (its overs limit, calibration file and the widths
// its targets are shown in, from the one description of the formats,
// curves/match_formats.h) and a handful of texts. Everything else is shared.
// The fields are named where they are filled, so that two texts cannot
// change places unnoticed.

#include <cstdint>
#include <string_view>

#include "curves/match_formats.h"
#include "curves/par_score_grid.h"

struct MatchFormat {
    FormatFacts facts;

    // Texts, as shown (text lines get their leading blank from the console).
    std::string_view quotaPromptText;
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

inline constexpr MatchFormat odiFormat{
    .facts = odiFacts,
    .quotaPromptText = "When the match actually starts [50,48,45 etc.]->",
    .titleFormatLine = "            in Interrupted Cricket Matches (ODI).",
    .versionLine = "                  Version: September 2014",
    .instructionsTitleLine = "                 Instructions for the Users",
    .instructionsRuleLine = "                 --------------------------",
    .formatLine = "     This programme is for ODI Matches (50:50 Format).",
    .siblingProgramLine = "           For T20 matches, use VOVEZO20 programme. ",
    .enterKeyLine = "    AFTER EACH ENTRY, YOU HAVE TO PRESS THE ENTER KEY",
    .waitText = "        PRESS ENTER TO CONTINUE........",
    .team2OversPromptText = "Number of overs that team-2 gets [eg: 32] ->",
    .team2ReschedulePromptText = "[Input 38,0 for 38 overs; 25,2 for 25 overs & 2 balls] ->",
    .team1ReschedulePromptText = "is rescheduled [Eg. 30,2 for 30 overs and 2 balls.]->",
};

inline constexpr MatchFormat t20Format{
    .facts = t20Facts,
    .quotaPromptText = "When the match actually starts [20,18,15 etc.]->",
    .titleFormatLine = "            in Interrupted Cricket Matches (T20).",
    .versionLine = "                 Version: September 2014",
    .instructionsTitleLine = "                Instructions for the Users",
    .instructionsRuleLine = "                --------------------------",
    .formatLine = "     This programme is for T20 Matches (20:20 Format).",
    .siblingProgramLine = "           For ODI matches, use KARVO-ODI program.",
    .enterKeyLine = "   AFTER EACH ENTRY, YOU HAVE TO PRESS THE ENTER KEY",
    .waitText = "  PRESS ENTER TO CONTINUE........",
    .team2OversPromptText = "Number of overs that team-2 gets [eg: 12] ->",
    .team2ReschedulePromptText = "[Input 18,0 for 18 overs; 15,2 for 15 overs & 2 balls] ->",
    .team1ReschedulePromptText = "is rescheduled [Eg. 10,2 for 10 overs and 2 balls.]->",
};

// The par score grid has a row for every ball of every format's innings.
static_assert([] {
    for (const FormatFacts* format : formatFactsList)
        if (format->maxOvers >= gridOvers) return false;
    return true;
}());

// Both formats in one list, for whatever serves them alike.
inline constexpr const MatchFormat* matchFormats[] = {&odiFormat, &t20Format};
