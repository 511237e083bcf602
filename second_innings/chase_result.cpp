/*
 * Closes the chase's dialogue: if the case needs team-2's score, it is asked for again after each
 * complaint until the check comes back empty, and the result is shown.
 */
#include "second_innings/chase_result.h"

#include "driver/dialogue_entries.h"

void declareChaseResult(Console& console, CaseSoFar& game)
{
    console.spacerLine();
    if (!game.team2ScoreNeeded()) return;

    for (;;) {
        console.blanks(2).text("INPUT THE ACTUAL SCORE OF TEAM-2->");
        const std::int64_t actualScore = console.readInteger();
        const EntryCheck refused = game.enterTeam2Score(actualScore);
        if (!refused) break;
        complain(console, *refused);
    }
    console.spacerLine();
    console.text(game.outcome().result->shown).endLine();
}
