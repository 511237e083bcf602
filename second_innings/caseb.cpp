#include "second_innings/caseb.h"

#include "curves/curve_at.h"
#include "curves/truncate.h"
#include "driver/dialogue_entries.h"
#include "driver/stop.h"
#include "second_innings/anchored_par.h"
#include "second_innings/chase_result.h"
#include "second_innings/revised_par_tables.h"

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
    console.spacerLine();
    console.writeTextLine("  Input TOTAL penalty runs SO FAR awarded to TEAM-1");
    console.blanks(2).text("while team-2 is batting (0,5,10.......)->");
    const std::int32_t penaltyRuns = console.readInteger();
    console.writeTextLine("  ");
    return penaltyRuns;
}

// Run potential, read off the progress curve, of `balls` balls as a percent
// of what a 300-ball innings would have left after `stopBalls`.
float progressOfBallsAfter(const CaseContext& context, std::int32_t balls, std::int32_t stopBalls)
{
    const float percent =
        static_cast<float>(static_cast<double>(balls) / (referenceInningsBalls - stopBalls) * 100.0);
    return curveAt(context.shared.curves.progress, percent);
}

bool furtherInterruption(Console& console)
{
    return askYesNo(console, {
        [](Console& c) { c.writeTextLine("  Is there any further interruption"); },
        [](Console& c) { c.blanks(2).text("while team-2 is batting (y/n)->"); },
        [](Console& c) { c.text(" ").endLine(); },
        [](Console& c) {
            c.writeTextLine("   Incorrect selection, Please re-do");
            c.spacerLine();
        },
    });
}

} // namespace

void caseb(CaseContext& context, std::int32_t& quotaBalls, float& parTotal)
{
    Console& console = context.console;
    const WicketParTable& wickets = context.shared.curves.wickets;
    openParScoreFiles(context.files);

    if (quotaBalls < 1) {
        // Team-2 was given no overs: there is no innings to revise.
        console.writeTextLine("  Team-2 has no overs to bat: there is no target to revise.");
        return;
    }

    ParRule rule{quotaBalls, parTotal, 0.0f, 0.0f};
    std::int32_t wicketsLost = 0;
    std::int32_t lastStopBalls = 0;
    std::optional<Rescheduling> last;
    console.writeTextLine("  ");

    for (;;) {
        // Point of the stoppage: only the total in balls is checked, so 10
        // overs and 7 balls are 67 balls.
        OversAndBalls point;
        for (;;) {
            console.writeTextLine("  Number of overs & balls completed (separated by comma)");
            console.blanks(2).text("at the time of interruption [eg. 10,3]->");
            point = readOversAndBalls(console);
            console.writeTextLine("  ");
            if (point.total() <= rule.quotaBalls && point.total() >= lastStopBalls) break;
            complain(console, stoppageComplaint);
        }
        const auto stopBalls = static_cast<std::int32_t>(point.total());
        lastStopBalls = stopBalls;

        const std::int32_t leastWickets = wicketsLost;
        for (;;) {
            console.blanks(2).text("Number of wickets lost at interruption->");
            wicketsLost = console.readInteger();
            if (wicketsLost >= leastWickets && wicketsLost <= mostWicketsAtStoppage) break;
            complain(console, stoppageComplaint);
        }

        const float parAtStop = finiteFigure(static_cast<float>(anchoredPar(rule, wickets, stopBalls, wicketsLost)));
        const float runsOutstanding = finiteFigure(static_cast<float>(static_cast<double>(rule.parTotal) - parAtStop));
        const auto ballsLeft = static_cast<float>(rule.quotaBalls - stopBalls);

        float revisedRemainder = 0.0f;
        if (ballsLeft == 0.0f) {
            // Stopped at the last ball of the quota: nothing to reschedule, and
            // the penalty total stands as last entered. At a first stoppage
            // there is none yet: the innings counts as ended where it stopped
            // and the penalty total is asked for, so none is lost.
            if (!last)
                last = Rescheduling{point, stopBalls, 0, enterPenaltyRuns(console)};
        } else {
            console.spacerLine();
            Rescheduling now;
            for (;;) {
                console.writeTextLine("  Input the total number of overs,balls to which the match is rescheduled.");
                console.blanks(2).text(context.format.team2ReschedulePromptText);
                now.typed = readOversAndBalls(console);
                console.spacerLine();
                const std::int64_t ballsToCome = now.typed.total() - stopBalls;
                if (ballsToCome >= 0 && ballsToCome <= rule.quotaBalls - stopBalls) {
                    now.rescheduledBalls = static_cast<std::int32_t>(now.typed.total());
                    now.ballsToCome = static_cast<std::int32_t>(ballsToCome);
                    break;
                }
                complain(console, rescheduleComplaint);
            }
            now.penaltyRuns = enterPenaltyRuns(console);
            last = now;

            const float progressToCome = progressOfBallsAfter(context, now.ballsToCome, stopBalls);
            const float progressLeft = progressOfBallsAfter(context, rule.quotaBalls - stopBalls, stopBalls);
            const float resourceRatio =
                progressLeft == 0.0f ? 0.0f : static_cast<float>(static_cast<double>(progressToCome) / progressLeft);
            revisedRemainder = finiteFigure(static_cast<float>(static_cast<double>(resourceRatio) * runsOutstanding));
        }

        const float revisedParTotal = finiteFigure(static_cast<float>(static_cast<double>(revisedRemainder) + parAtStop));
        const std::int32_t revisedTarget =
            truncateTowardZero((static_cast<double>(revisedParTotal) + 1.0) + last->penaltyRuns);
        console.spacerLine();
        console.blanks(2)
            .text("The target score for team-2 In ")
            .field(last->typed.overs, 2)
            .text(",")
            .field(last->typed.balls, 1)
            .text(" Overs= ")
            .field(revisedTarget, 3)
            .text(" Runs")
            .endLine();
        console.text(" ").endLine();

        const RevisedTableStart tableStart{stopBalls, wicketsLost, last->penaltyRuns};
        const auto carryOver = [&] {
            const float percent =
                static_cast<float>(static_cast<double>(stopBalls) * 100.0 / last->rescheduledBalls);
            rule.anchorPercent = curveAt(wickets[static_cast<std::size_t>(wicketsLost)], percent);
            rule.parTotal = revisedParTotal;
            rule.quotaBalls = last->rescheduledBalls;
            rule.anchorRuns = parAtStop;
            parTotal = rule.parTotal;
            quotaBalls = rule.quotaBalls;
        };

        if (last->ballsToCome == 0) {
            // Ended where it stopped: tables to the end of the quota in force.
            writeRevisedParTables(context, rule, tableStart, false);
            declareChaseResult(console, revisedRemainder, revisedTarget);
            return;
        }
        if (furtherInterruption(console)) {
            carryOver();
            continue;
        }
        if (stopBalls == last->rescheduledBalls) {
            declareChaseResult(console, revisedRemainder, revisedTarget);
            return;
        }
        carryOver();
        writeRevisedParTables(context, rule, tableStart, true);
        declareChaseResult(console, revisedRemainder, revisedTarget);
        return;
    }
}
