#include "second_innings/caseb.h"

#include "driver/dialogue_entries.h"
#include "driver/par_tables.h"
#include "second_innings/chase_result.h"
#include "second_innings/revised_par_tables.h"

namespace {

void enterPenaltyRuns(Console& console, CaseSoFar& game)
{
    for (;;) {
        console.spacerLine();
        console.writeTextLine("  Input TOTAL penalty runs SO FAR awarded to TEAM-1");
        console.blanks(2).text("while team-2 is batting (0,5,10.......)->");
        const std::int32_t penaltyRuns = console.readInteger();
        console.writeTextLine("  ");
        const EntryCheck refused = game.enterPenaltyRuns(penaltyRuns);
        if (!refused) return;
        complain(console, *refused);
    }
}

void enterStoppagePoint(Console& console, CaseSoFar& game)
{
    for (;;) {
        console.writeTextLine("  Number of overs & balls completed (separated by comma)");
        console.blanks(2).text("at the time of interruption [eg. 10,3]->");
        const OversAndBalls point = readOversAndBalls(console);
        console.writeTextLine("  ");
        const EntryCheck refused = game.enterTeam2StopPoint(point);
        if (!refused) return;
        complain(console, *refused);
    }
}

void enterWicketsLost(Console& console, CaseSoFar& game)
{
    for (;;) {
        console.blanks(2).text("Number of wickets lost at interruption->");
        const std::int32_t wicketsLost = console.readInteger();
        const EntryCheck refused = game.enterTeam2Wickets(wicketsLost);
        if (!refused) return;
        complain(console, *refused);
    }
}

void enterRescheduling(Console& console, std::string_view promptText, CaseSoFar& game)
{
    console.spacerLine();
    for (;;) {
        console.writeTextLine("  Input the total number of overs,balls to which the match is rescheduled.");
        console.blanks(2).text(promptText);
        const OversAndBalls rescheduled = readOversAndBalls(console);
        console.spacerLine();
        const EntryCheck refused = game.enterTeam2CutTo(rescheduled);
        if (!refused) break;
        complain(console, *refused);
    }
    enterPenaltyRuns(console, game);
}

bool furtherInterruption(Console& console)
{
    return askYesNo(console, {
                                 "   Is there any further interruption\n",
                                 "  while team-2 is batting (y/n)->",
                                 " \n",
                                 "    Incorrect selection, Please re-do\n"
                                 "  \n",
                             });
}

}  // namespace

void caseb(Console& console, const MatchFormat& format, ParScoreFiles& files, CaseSoFar& game)
{
    openParScoreFiles(files);

    if (!game.beginTeam2Stoppages()) {
        // Team-2 was given no overs: there is no innings to revise.
        console.writeTextLine(noOversToBatMessage);
        return;
    }
    console.writeTextLine("  ");

    for (;;) {
        enterStoppagePoint(console, game);
        enterWicketsLost(console, game);
        switch (game.team2Asks()) {
        case Team2Asks::cutToAndPenalty:
            enterRescheduling(console, format.team2ReschedulePromptText, game);
            break;
        case Team2Asks::penaltyOnly:
            enterPenaltyRuns(console, game);
            break;
        case Team2Asks::nothing:
            break;
        }
        game.reviseTeam2Target();
        console.spacerLine();
        console.text(game.outcome().targets.back().shown).endLine();
        console.text(" ").endLine();

        if (game.team2PlayEnded()) {
            // Ended where it stopped: tables to the end of the quota in force.
            writeRevisedParTables(console, files, game, false);
            declareChaseResult(console, game);
            return;
        }
        if (furtherInterruption(console)) {
            game.carryOverTeam2Rule();
            continue;
        }
        if (game.team2StoppedAtLastBall()) {
            declareChaseResult(console, game);
            return;
        }
        game.carryOverTeam2Rule();
        writeRevisedParTables(console, files, game, true);
        declareChaseResult(console, game);
        return;
    }
}
