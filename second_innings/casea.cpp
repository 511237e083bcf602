#include "second_innings/casea.h"

#include "driver/dialogue_entries.h"
#include "second_innings/between_innings_target.h"

CaseValues casea(Console& console, const MatchFormat& format, const ProgressCurve& progress, const CaseValues& team1,
                 float quotaProgress)
{
    std::int32_t oversGiven = 0;
    std::int32_t ballsGiven = 0;
    for (;;) {
        console.spacerLine();
        console.blanks(2).text(format.team2OversPromptText);
        oversGiven = console.readInteger();
        // Overs beyond the quota, and fewer than none, cannot be given.
        const std::int64_t balls = std::int64_t{oversGiven} * ballsPerOver;
        if (balls <= team1.quotaBalls && balls >= 0) {
            ballsGiven = static_cast<std::int32_t>(balls);
            break;
        }
        complain(console, "   Incorrect entry.....Please re-do");
    }

    const float resourceRatio = resourceRatioOfBallsGiven(progress, ballsGiven, quotaProgress);
    console.spacerLine();
    const BetweenInningsTarget reduced = reducedTarget(team1.parTotal, resourceRatio);
    console.lineBreak()
        .blanks(2)
        .text("The target score for Team-2 in ")
        .field(oversGiven, 2)
        .text(" Overs = ")
        .field(reduced.target, format.facts.targetWidths.betweenInnings)
        .text(" Runs")
        .lineBreak(3)
        .endLine();
    if (CaseWatch* watch = console.watch())
        watch->target(TargetStep::betweenInnings, reduced.target, ballsGiven, console.lastShownLine());
    return {ballsGiven, reduced.reducedParTotal};
}
