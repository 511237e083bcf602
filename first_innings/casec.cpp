#include "first_innings/casec.h"

#include "driver/dialogue_entries.h"
#include "first_innings/first_innings_target.h"

namespace {

const char* const rescheduleComplaint = "  Incorrect entry...........Please re-do";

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

void casec(Console& console, const MatchFormat& format, const CalibrationTable& table, ScoringCurves& curves,
           float& parTotal, std::int32_t& quotaBalls)
{
    const std::int32_t startingQuota = quotaBalls;
    Team1Stoppages stoppages;
    std::int32_t lastStopBalls = 0;
    std::int32_t wicketsLost = 0;
    OversAndBalls lastRescheduling;

    for (int line = 0; line < 3; ++line) console.writeTextLine("  ");
    for (;;) {
        Team1Stoppage& stop = stoppages.records[static_cast<std::size_t>(stoppages.count)];

        OversAndBalls point;
        for (;;) {
            console.blanks(2)
                .text("Number of overs & balls completed (separated by comma)")
                .lineBreak()
                .blanks(2)
                .text("at the time of interruption (eg. 14,0)->");
            point = readOversAndBalls(console);
            console.spacerLine();
            if (point.total() <= quotaBalls && point.total() >= lastStopBalls) break;
            complain(console, "   Incorrect entry.....Please re-do");
        }
        lastStopBalls = static_cast<std::int32_t>(point.total());
        const std::int32_t leastWickets = wicketsLost;

        for (;;) {
            console.blanks(2).text("Number of wickets lost at interruption->");
            wicketsLost = console.readInteger();
            console.writeTextLine("  ");
            if (wicketsLost >= leastWickets && wicketsLost <= mostWicketsAtStoppage) break;
            complain(console, "   Incorrect entry......Please re-do");
        }

        for (;;) {
            console.writeTextLine("  ");
            console.blanks(2)
                .text("Input the number of Overs, Balls to which the match")
                .lineBreak()
                .blanks(2)
                .text(format.team1ReschedulePromptText);
            const OversAndBalls rescheduled = readOversAndBalls(console);
            console.spacerLine();
            if (rescheduled.total() >= lastStopBalls && rescheduled.total() <= quotaBalls) {
                if (rescheduled.total() > 0) {
                    lastRescheduling = rescheduled;
                    break;
                }
                // Cut to no balls before a ball was bowled: there is no
                // innings to value and so no target to set.
                console.spacerLine();
                console.writeTextLine("  An innings cut to 0 balls cannot be valued");
                console.writeTextLine(rescheduleComplaint);
                console.spacerLine();
                continue;
            }
            complain(console, rescheduleComplaint);
        }
        stop =
            recordStoppage(lastStopBalls, quotaBalls, wicketsLost, static_cast<std::int32_t>(lastRescheduling.total()));
        ++stoppages.count;

        if (stop.rescheduledBalls == stop.stopBalls) break;  // no ball left to bowl
        if (stoppages.count == maxTeam1Stoppages) {
            console.writeTextLine("  No further interruption can be entered (32 at most)");
            console.writeTextLine("  ");
            break;
        }
        if (!furtherInterruption(console)) break;
        quotaBalls = stop.rescheduledBalls;
    }

    console.blanks(2).text("Input the runs made by team-1 in their scheduled quota ->");
    const float runs = console.readReal();
    const std::int32_t targetRuns =
        settleFirstInningsTarget(runs, stoppages, startingQuota, parTotal, quotaBalls, table, curves).targetRuns;

    for (int line = 0; line < 3; ++line) console.spacerLine();
    console.blanks(2)
        .text("The target score for team-2 In ")
        .field(lastRescheduling.overs, 2)
        .text(",")
        .field(lastRescheduling.balls, 1)
        .text(" Overs= ")
        .field(targetRuns, format.targetWidths.firstInnings)
        .text(" Runs")
        .endLine();
    console.spacerLine();
    console.spacerLine();
    console.waitForEnter(format.waitText);
}
