#include "first_innings/casec.h"

#include <string_view>

#include "driver/dialogue_entries.h"

namespace {

void enterStoppagePoint(Console& console, CaseSoFar& game)
{
    for (;;) {
        console.blanks(2)
            .text("Number of overs & balls completed (separated by comma)")
            .lineBreak()
            .blanks(2)
            .text("at the time of interruption (eg. 14,0)->");
        const OversAndBalls point = readOversAndBalls(console);
        console.spacerLine();
        const EntryCheck refused = game.enterTeam1StopPoint(point);
        if (!refused) return;
        complain(console, *refused);
    }
}

void enterWicketsLost(Console& console, CaseSoFar& game)
{
    for (;;) {
        console.blanks(2).text("Number of wickets lost at interruption->");
        const std::int32_t wicketsLost = console.readInteger();
        console.writeTextLine("  ");
        const EntryCheck refused = game.enterTeam1Wickets(wicketsLost);
        if (!refused) return;
        complain(console, *refused);
    }
}

// The overs and balls as typed, which the target line shows unchanged.
void enterRescheduling(Console& console, std::string_view promptText, CaseSoFar& game)
{
    for (;;) {
        console.writeTextLine("  ");
        console.blanks(2)
            .text("Input the number of Overs, Balls to which the match")
            .lineBreak()
            .blanks(2)
            .text(promptText);
        const OversAndBalls rescheduled = readOversAndBalls(console);
        console.spacerLine();
        const EntryCheck refused = game.enterTeam1CutTo(rescheduled);
        if (!refused) return;
        complain(console, *refused);
    }
}

bool furtherInterruption(Console& console)
{
    return askYesNo(console, {
                                 "   Is there any further interruption\n",
                                 "  while team-1 is batting[y/n] ->",
                                 "   \n",
                                 "    Incorrect selection, Please redo\n",
                             });
}

}  // namespace

void casec(Console& console, const MatchFormat& format, CaseSoFar& game)
{
    game.beginTeam1Stoppages();
    for (int line = 0; line < 3; ++line) console.writeTextLine("  ");
    for (;;) {
        enterStoppagePoint(console, game);
        enterWicketsLost(console, game);
        enterRescheduling(console, format.team1ReschedulePromptText, game);
        if (game.team1InningsEnded()) break;  // no ball left to bowl
        if (game.team1StoppagesFull()) {
            console.writeTextLine(team1StoppagesFullMessage());
            console.writeTextLine("  ");
            break;
        }
        if (!furtherInterruption(console)) break;
    }

    for (;;) {
        console.blanks(2).text("Input the runs made by team-1 in their scheduled quota ->");
        const float runs = console.readReal();
        const EntryCheck refused = game.enterTeam1Runs(runs);
        if (!refused) break;
        complain(console, *refused);
    }

    for (int line = 0; line < 3; ++line) console.spacerLine();
    console.text(game.outcome().targets.back().shown).endLine();
    console.spacerLine();
    console.spacerLine();
    console.waitForEnter(format.waitText);
}
