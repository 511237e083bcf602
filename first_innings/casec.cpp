#include "first_innings/casec.h"

#include <string_view>

#include "driver/dialogue_entries.h"
#include "first_innings/first_innings_target.h"

namespace {

const char* const stoppageComplaint = "   Incorrect entry.....Please re-do";
const char* const wicketsComplaint = "   Incorrect entry......Please re-do";
const char* const rescheduleComplaint = "  Incorrect entry...........Please re-do";
constexpr std::string_view noBallsMessage = "  An innings cut to 0 balls cannot be valued";
// Both lines, for a watcher.
constexpr std::string_view noBallsComplaint = "  An innings cut to 0 balls cannot be valued\n"
                                              "  Incorrect entry...........Please re-do";

// Only the total in balls is checked, so 14 overs and 8 balls are 92 balls.
std::int32_t enterStoppagePoint(Console& console, std::int32_t quotaBalls, std::int32_t lastStopBalls)
{
    for (;;) {
        console.blanks(2)
            .text("Number of overs & balls completed (separated by comma)")
            .lineBreak()
            .blanks(2)
            .text("at the time of interruption (eg. 14,0)->");
        const OversAndBalls point = readOversAndBalls(console);
        console.spacerLine();
        if (stoppagePointAllowed(point.total(), quotaBalls, lastStopBalls))
            return static_cast<std::int32_t>(point.total());
        complain(console, stoppageComplaint);
    }
}

std::int32_t enterWicketsLost(Console& console, std::int32_t leastWickets)
{
    for (;;) {
        console.blanks(2).text("Number of wickets lost at interruption->");
        const std::int32_t wicketsLost = console.readInteger();
        console.writeTextLine("  ");
        if (wicketsLostAllowed(wicketsLost, leastWickets)) return wicketsLost;
        complain(console, wicketsComplaint);
    }
}

// The overs and balls as typed, which the target line shows unchanged.
OversAndBalls enterRescheduling(Console& console, std::string_view promptText, std::int32_t quotaBalls,
                                std::int32_t stopBalls)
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
        if (!reschedulingAllowed(rescheduled.total(), stopBalls, quotaBalls)) {
            complain(console, rescheduleComplaint);
            continue;
        }
        if (rescheduled.total() > 0) return rescheduled;
        // Cut to no balls before a ball was bowled: there is no innings to
        // value and so no target to set.
        console.spacerLine();
        console.writeTextLine(noBallsMessage);
        console.writeTextLine(rescheduleComplaint);
        console.spacerLine();
        if (CaseWatch* watch = console.watch()) watch->refused(noBallsComplaint, console.readCount());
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

CaseValues casec(Console& console, const MatchFormat& format, const CalibrationTable& table, ScoringCurves& curves,
                 std::int32_t startingQuota)
{
    Team1Stoppages stoppages;
    // The quota as scheduled now: each further interruption starts from the
    // quota the one before cut the innings to.
    std::int32_t quotaInForce = startingQuota;
    std::int32_t lastStopBalls = 0;
    std::int32_t wicketsLost = 0;
    OversAndBalls lastRescheduling;

    for (int line = 0; line < 3; ++line) console.writeTextLine("  ");
    for (;;) {
        lastStopBalls = enterStoppagePoint(console, quotaInForce, lastStopBalls);
        wicketsLost = enterWicketsLost(console, wicketsLost);
        lastRescheduling = enterRescheduling(console, format.team1ReschedulePromptText, quotaInForce, lastStopBalls);
        const Team1Stoppage stop = recordStoppage(lastStopBalls, quotaInForce, wicketsLost,
                                                  static_cast<std::int32_t>(lastRescheduling.total()));
        stoppages.records[static_cast<std::size_t>(stoppages.count++)] = stop;

        if (stop.rescheduledBalls == stop.stopBalls) break;  // no ball left to bowl
        if (stoppages.count == maxTeam1Stoppages) {
            console.writeTextLine("  No further interruption can be entered (32 at most)");
            console.writeTextLine("  ");
            break;
        }
        if (!furtherInterruption(console)) break;
        quotaInForce = stop.rescheduledBalls;
    }

    float runs = 0.0f;
    for (;;) {
        console.blanks(2).text("Input the runs made by team-1 in their scheduled quota ->");
        runs = console.readReal();
        if (runs >= 0.0f) break;
        complain(console, negativeRunsComplaint);
    }
    const SettledTarget settled = settleFirstInningsTarget(runs, stoppages, startingQuota, table, curves);

    for (int line = 0; line < 3; ++line) console.spacerLine();
    writeTargetInOversAndBalls(console, lastRescheduling, settled.targetRuns, format.facts.targetWidths.firstInnings);
    if (CaseWatch* watch = console.watch())
        watch->target(TargetStep::firstInnings, settled.targetRuns, lastRescheduling.total(), console.lastShownLine());
    console.spacerLine();
    console.spacerLine();
    console.waitForEnter(format.waitText);
    return {settled.finalQuota, settled.adjustedScore};
}
