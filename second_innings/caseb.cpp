#include "second_innings/caseb.h"

#include <optional>

#include "driver/dialogue_entries.h"
#include "driver/par_tables.h"
#include "second_innings/chase_result.h"
#include "second_innings/revised_par_tables.h"
#include "second_innings/revised_target.h"

namespace {

const char* const stoppageComplaint = "   Incorrect entry......Please re-do";
const char* const rescheduleComplaint = "    Incorrect entry........Please re-do";

// The rescheduling last entered in this call, used again by a later stoppage
// at the last ball of the quota, which asks for none.
struct Rescheduling {
    OversAndBalls typed;
    std::int32_t rescheduledBalls = 0;
    std::int32_t ballsToCome = 0;
    std::int32_t penaltyRuns = 0;
};

std::int32_t enterPenaltyRuns(Console& console)
{
    for (;;) {
        console.spacerLine();
        console.writeTextLine("  Input TOTAL penalty runs SO FAR awarded to TEAM-1");
        console.blanks(2).text("while team-2 is batting (0,5,10.......)->");
        const std::int32_t penaltyRuns = console.readInteger();
        console.writeTextLine("  ");
        if (penaltyRuns >= 0) return penaltyRuns;
        complain(console, negativeRunsComplaint);
    }
}

// Only the total in balls is checked, so 10 overs and 7 balls are 67 balls.
OversAndBalls enterStoppagePoint(Console& console, std::int32_t quotaBalls, std::int32_t lastStopBalls)
{
    for (;;) {
        console.writeTextLine("  Number of overs & balls completed (separated by comma)");
        console.blanks(2).text("at the time of interruption [eg. 10,3]->");
        const OversAndBalls point = readOversAndBalls(console);
        console.writeTextLine("  ");
        if (stoppagePointAllowed(point.total(), quotaBalls, lastStopBalls)) return point;
        complain(console, stoppageComplaint);
    }
}

std::int32_t enterWicketsLost(Console& console, std::int32_t leastWickets)
{
    for (;;) {
        console.blanks(2).text("Number of wickets lost at interruption->");
        const std::int32_t wicketsLost = console.readInteger();
        if (wicketsLostAllowed(wicketsLost, leastWickets)) return wicketsLost;
        complain(console, stoppageComplaint);
    }
}

Rescheduling enterRescheduling(Console& console, std::string_view promptText, std::int32_t quotaBalls,
                               std::int32_t stopBalls)
{
    console.spacerLine();
    Rescheduling now;
    for (;;) {
        console.writeTextLine("  Input the total number of overs,balls to which the match is rescheduled.");
        console.blanks(2).text(promptText);
        now.typed = readOversAndBalls(console);
        console.spacerLine();
        if (reschedulingAllowed(now.typed.total(), stopBalls, quotaBalls)) {
            now.rescheduledBalls = static_cast<std::int32_t>(now.typed.total());
            now.ballsToCome = now.rescheduledBalls - stopBalls;
            break;
        }
        complain(console, rescheduleComplaint);
    }
    now.penaltyRuns = enterPenaltyRuns(console);
    return now;
}

void showRevisedTarget(Console& console, const OversAndBalls& rescheduled, std::int32_t revisedTarget, int width)
{
    console.spacerLine();
    writeTargetInOversAndBalls(console, rescheduled, revisedTarget, width);
    console.text(" ").endLine();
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

void caseb(Console& console, const MatchFormat& format, ParScoreFiles& files, ParScoreGrid& grid,
           const ScoringCurves& curves, const CaseValues& chase)
{
    openParScoreFiles(files);

    if (chase.quotaBalls < 1) {
        // Team-2 was given no overs: there is no innings to revise.
        console.writeTextLine("  Team-2 has no overs to bat: there is no target to revise.");
        return;
    }

    ParRule rule{chase.quotaBalls, chase.parTotal, 0.0f, 0.0f};
    std::int32_t wicketsLost = 0;
    std::int32_t lastStopBalls = 0;
    std::optional<Rescheduling> last;
    console.writeTextLine("  ");

    for (;;) {
        const OversAndBalls point = enterStoppagePoint(console, rule.quotaBalls, lastStopBalls);
        const auto stopBalls = static_cast<std::int32_t>(point.total());
        lastStopBalls = stopBalls;
        wicketsLost = enterWicketsLost(console, wicketsLost);

        const ChaseAtStoppage at = chaseAtStoppage(curves.wickets, rule, stopBalls, wicketsLost);
        if (rule.quotaBalls == stopBalls) {
            // Stopped at the last ball of the quota: nothing to reschedule, and
            // the penalty total stands as last entered. At a first stoppage
            // there is none yet: the innings counts as ended where it stopped
            // and the penalty total is asked for, so none is lost.
            if (!last) last = Rescheduling{point, stopBalls, 0, enterPenaltyRuns(console)};
        } else {
            last = enterRescheduling(console, format.team2ReschedulePromptText, rule.quotaBalls, stopBalls);
        }
        const RevisedChaseTarget revised =
            reviseChaseTarget(curves.progress, rule, at, stopBalls, last->ballsToCome, last->penaltyRuns);
        showRevisedTarget(console, last->typed, revised.revisedTarget, format.facts.targetWidths.chase);
        if (CaseWatch* watch = console.watch())
            watch->target(TargetStep::chase, revised.revisedTarget, last->typed.total(), console.lastShownLine());

        const RevisedTableStart tableStart{stopBalls, wicketsLost, last->penaltyRuns};
        const auto carryOver = [&] {
            rule = carryOverRule(curves.wickets, at, revised, stopBalls, wicketsLost, last->rescheduledBalls);
        };

        if (last->ballsToCome == 0) {
            // Ended where it stopped: tables to the end of the quota in force.
            writeRevisedParTables(console, files, grid, curves.wickets, rule, tableStart, false);
            declareChaseResult(console, revised.revisedRemainder, revised.revisedTarget);
            return;
        }
        if (furtherInterruption(console)) {
            carryOver();
            continue;
        }
        if (stopBalls == last->rescheduledBalls) {
            declareChaseResult(console, revised.revisedRemainder, revised.revisedTarget);
            return;
        }
        carryOver();
        writeRevisedParTables(console, files, grid, curves.wickets, rule, tableStart, true);
        declareChaseResult(console, revised.revisedRemainder, revised.revisedTarget);
        return;
    }
}
