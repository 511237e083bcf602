#include "second_innings/chase_result.h"

#include "curves/target_rule.h"
#include "driver/dialogue_entries.h"

void declareChaseResult(Console& console, float revisedRemainder, std::int32_t revisedTarget)
{
    console.spacerLine();
    if (revisedRemainder != 0.0f) return;  // a negative zero also means no more play

    if (CaseWatch* watch = console.watch()) watch->scoreAsked();
    std::int64_t actualScore = 0;
    for (;;) {
        console.blanks(2).text("INPUT THE ACTUAL SCORE OF TEAM-2->");
        actualScore = console.readInteger();
        if (actualScore >= 0) break;
        complain(console, negativeRunsComplaint);
    }
    const std::int64_t parScore = parOfTarget(revisedTarget);
    const std::int64_t runMargin = parScore - actualScore;
    console.spacerLine();
    if (runMargin == 0)
        console.writeTextLine("Score of team-2 is equal to the Parscore; IT IS A TIE");
    else if (runMargin > 0)
        console.blanks(2).text("Team-1 wins by ").field(runMargin, marginFieldWidth).text(" Run(s)").endLine();
    else
        console.blanks(2).text("Team-2 wins by ").field(-runMargin, marginFieldWidth).text(" Run(s)").endLine();
    if (CaseWatch* watch = console.watch()) watch->result(parScore, actualScore, console.lastShownLine());
}
