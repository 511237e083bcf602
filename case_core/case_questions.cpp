/*
 * Builds the names that refusals and typed lines use to point at an entry of a case. A table gives
 * each entry its field name and, where it belongs to a stoppage, the innings whose list prefixes
 * it.
 */
#include "case_core/case_questions.h"

#include <optional>
#include <string_view>

std::string stoppageName(Innings innings, int stoppage)
{
    return std::string(innings == Innings::team1 ? "team1" : "team2") + "Stoppages[" + std::to_string(stoppage) + "]";
}

std::string entryName(Entry entry, int stoppage)
{
    // Each entry's name, within a stoppage of an innings or of the case.
    struct Named {
        Entry entry;
        std::optional<Innings> stoppageOf;
        std::string_view name;
    };
    static constexpr Named names[] = {
        {Entry::oversEach, std::nullopt, "oversEach"},    {Entry::team1StopPoint, Innings::team1, "at"},
        {Entry::team1Wickets, Innings::team1, "wickets"}, {Entry::team1CutTo, Innings::team1, "cutTo"},
        {Entry::team1Runs, std::nullopt, "team1Runs"},    {Entry::team2Overs, std::nullopt, "team2Overs"},
        {Entry::team2StopPoint, Innings::team2, "at"},    {Entry::team2Wickets, Innings::team2, "wickets"},
        {Entry::team2CutTo, Innings::team2, "cutTo"},     {Entry::penaltyRuns, Innings::team2, "penaltyRuns"},
        {Entry::team2Score, std::nullopt, "team2Score"},
    };
    for (const Named& named : names) {
        if (named.entry != entry) continue;
        // The stoppage number is ignored for entries of the case itself: team2Score keeps its
        // plain name, while team1CutTo at 2 gives team1Stoppages[2].cutTo.
        if (!named.stoppageOf) return std::string(named.name);
        return stoppageName(*named.stoppageOf, stoppage) + "." + std::string(named.name);
    }
    // An entry absent from the table gets an empty name, so a new enumerator needs a row there.
    return "";
}
