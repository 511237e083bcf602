/*
 * Holds the wording and limits that set the 50-over and 20-over programs apart, as two constant
 * records with no logic. The console questions take their prompts from whichever record they were
 * built with.
 */
#include "driver/match_format.h"

// Values are given by position and nearly all are text, so two swapped lines raise no type error
// but show up under the wrong question.
const MatchFormat odiFormat{
    50,
    "  Maximum number of overs should not exceed 50 ",
    "When the match actually starts [50,48,45 etc.]->",
    "D502014",
    "            in Interrupted Cricket Matches (ODI).",
    "                  Version: September 2014",
    "                 Instructions for the Users",
    "                 --------------------------",
    "     This programme is for ODI Matches (50:50 Format).",
    "           For T20 matches, use VOVEZO20 programme. ",
    "    AFTER EACH ENTRY, YOU HAVE TO PRESS THE ENTER KEY",
    "        PRESS ENTER TO CONTINUE........",
    "Number of overs that team-2 gets [eg: 32] ->",
    "[Input 38,0 for 38 overs; 25,2 for 25 overs & 2 balls] ->",
    "is rescheduled [Eg. 30,2 for 30 overs and 2 balls.]->",
};

// Keep this in the same order as the record above. The leading blanks are part of each text and
// differ between the formats.
const MatchFormat t20Format{
    20,
    "  Maximum number of overs should not exceed 20 ",
    "When the match actually starts [20,18,15 etc.]->",
    "D202014",
    "            in Interrupted Cricket Matches (T20).",
    "                 Version: September 2014",
    "                Instructions for the Users",
    "                --------------------------",
    "     This programme is for T20 Matches (20:20 Format).",
    "           For ODI matches, use KARVO-ODI program.",
    "   AFTER EACH ENTRY, YOU HAVE TO PRESS THE ENTER KEY",
    "  PRESS ENTER TO CONTINUE........",
    "Number of overs that team-2 gets [eg: 12] ->",
    "[Input 18,0 for 18 overs; 15,2 for 15 overs & 2 balls] ->",
    "is rescheduled [Eg. 10,2 for 10 overs and 2 balls.]->",
};
