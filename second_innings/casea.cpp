#include "second_innings/casea.h"

#include "curves/curve_at.h"
#include "curves/truncate.h"
#include "driver/dialogue_entries.h"
#include "driver/stop.h"

void casea(CaseContext& context, std::int32_t& quotaBalls, float& parTotal, const float& progressAtQuota)
{
    Console& console = context.console;
    std::int32_t oversGiven = 0;
    std::int32_t ballsGiven = 0;
    for (;;) {
        console.spacerLine();
        console.blanks(2).text(context.format.team2OversPromptText);
        oversGiven = console.readInteger();
        // Overs beyond the quota, and fewer than none, cannot be given.
        const std::int64_t balls = std::int64_t{oversGiven} * ballsPerOver;
        if (balls <= quotaBalls && balls >= 0) {
            ballsGiven = static_cast<std::int32_t>(balls);
            break;
        }
        complain(console, "   Incorrect entry.....Please re-do");
    }

    // Percent of a 300-ball innings, product first.
    const float percentGiven = static_cast<float>(static_cast<double>(ballsGiven) * 100.0 / referenceInningsBalls);
    const float progressGiven = curveAt(context.shared.curves.progress, percentGiven);
    // A quota with no run potential at all leaves nothing to share out.
    const float resourceRatio = finiteFigure(
        progressAtQuota == 0.0f ? 0.0f : static_cast<float>(static_cast<double>(progressGiven) / progressAtQuota));
    console.spacerLine();
    const float reducedParTotal = finiteFigure(static_cast<float>(static_cast<double>(parTotal) * resourceRatio));
    const std::int32_t target = truncateTowardZero(static_cast<double>(reducedParTotal) + 1.0);

    console.lineBreak()
        .blanks(2)
        .text("The target score for Team-2 in ")
        .field(oversGiven, 2)
        .text(" Overs = ")
        .field(target, 3)
        .text(" Runs")
        .lineBreak(3)
        .endLine();

    quotaBalls = ballsGiven;
    parTotal = reducedParTotal;
}
