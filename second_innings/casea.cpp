#include "second_innings/casea.h"

#include "driver/dialogue_entries.h"

void casea(Console& console, const MatchFormat& format, CaseSoFar& game)
{
    for (;;) {
        console.spacerLine();
        console.blanks(2).text(format.team2OversPromptText);
        const std::int32_t oversGiven = console.readInteger();
        const EntryCheck refused = game.enterTeam2Overs(oversGiven);
        if (!refused) break;
        complain(console, *refused);
    }
    console.spacerLine();
    game.setBetweenInningsTarget();
    console.lineBreak().text(game.outcome().targets.back().shown).lineBreak(3).endLine();
}
