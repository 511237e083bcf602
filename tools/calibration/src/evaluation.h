// How fair the par scores are on real chases: at fixed points of every
// complete chase of an uninterrupted match, team-2's score and wickets are
// set against its par, and against the par of the published 2002
// standard-edition resource table, and the result of the match is known.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "match_data.h"
#include "par_source.h"

// The published 2002 standard-edition resource table: percent of a full
// 50-over innings' resources left, [overs left 0..50][wickets lost 0..9].
using ResourceTable2002 = std::array<std::array<double, 10>, 51>;
ResourceTable2002 loadResourceTable2002(const std::string& path);

struct ChaseState {
    int over = 0;   // completed overs of the chase
    int score = 0;  // team-2's runs then
    int wicketsLost = 0;
    int firstTotal = 0;  // team-1's total
    // The scoring level of the ground, apart from this match: the mean
    // first-innings total of the other matches at the venue, shrunk toward
    // the mean of all matches. Unlike team-1's total it owes nothing to how
    // team-1 fared in this match.
    double venueLevel = 0.0;
    int year = 0;        // year the match was played
    int match = 0;       // index of the match: its states share one result
    double outcome = 0;  // 1 team-2 won, 0 lost, 0.5 tied
    int par = 0;         // par from the calibration file, as PARBALL shows it
    int par2002 = 0;     // par from the 2002 table, truncated the same way
};

// The states of every complete chase, at the end of every fifth over
// (50 overs) or every second over (20 overs) while the chase is still on.
std::vector<ChaseState> chaseStates(const MatchData& data, ParSource& pars, const ResourceTable2002& table2002);

struct FairnessFigures {
    int states = 0;
    double picksWinner = 0.0;    // share of states where above / below par named the winner
    double onParChance = 0.0;    // logistic chance of winning at score = par
    double onParStdError = 0.0;  // clustered by match
    double slope = 0.0;          // logistic slope per unit of (score - par) / team-1's total
};

struct GroupFigures {
    std::string name;
    FairnessFigures ours;
    FairnessFigures reference;
};

// Fits P(team-2 wins) = 1 / (1 + exp(-(a + b * (score - par) / total))):
// a par is proportional to team-1's total, so the margin is taken relative
// to it. A tied match counts as half a win; a state exactly on par, or of a
// tied match, counts as half a correct pick. The standard error of the
// on-par chance is clustered by match, as all states of one chase share its
// result.
FairnessFigures fairness(const std::vector<const ChaseState*>& states, bool use2002);

// Overall, by wickets lost (0-2, 3-5, 6-9), by stage of the chase, by
// team-1's total and by thirds of the venue's scoring level.
std::vector<GroupFigures> fairnessBreakdown(const std::vector<ChaseState>& states, Format format,
                                            Players players = Players::men);

// A Markdown table of the on-par chance by over (rows) and wickets lost
// (columns); cells with fewer than 100 states are left empty.
std::string fairnessGridMarkdown(const std::vector<ChaseState>& states, Format format, bool use2002);

// A Markdown table of the breakdown.
std::string fairnessMarkdown(const std::vector<GroupFigures>& groups);

// On-par chance by year (and pooled from `fromYear` on) and by group of
// wickets, ours against the 2002 table.
std::string byYearMarkdown(const std::vector<ChaseState>& states, int fromYear);

// One line of figures: on-par chance overall, by group of wickets and by
// group of team-1's total, and how often above par picks the winner, ours
// and the 2002 table's.
std::string summaryLine(const std::vector<ChaseState>& states, Format format, Players players = Players::men);
