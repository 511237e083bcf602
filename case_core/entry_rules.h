#pragma once
// What each entry of a case may be, with the reason in plain words and the
// complaint the console shows when it is not. The console asks again after
// the complaint; the case as a value is refused, naming the entry and giving
// the reason. Figures are in balls.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "first_innings/first_innings_target.h"
#include "karvo/case_value.h"

constexpr std::int32_t mostWicketsAtStoppage = 9;
// No innings can be valued without a ball to bowl.
constexpr std::int32_t fewestOversEach = 1;

// Play stops within the overs in force ...
constexpr bool stoppageWithinOvers(std::int64_t stopBalls, std::int32_t quotaBalls)
{
    return stopBalls <= quotaBalls;
}

// ... and not before the stoppage before (nor before the first ball).
constexpr bool stoppageNotBefore(std::int64_t stopBalls, std::int32_t lastStopBalls)
{
    return stopBalls >= lastStopBalls;
}

constexpr bool stoppagePointAllowed(std::int64_t stopBalls, std::int32_t quotaBalls, std::int32_t lastStopBalls)
{
    return stoppageWithinOvers(stopBalls, quotaBalls) && stoppageNotBefore(stopBalls, lastStopBalls);
}

// Wickets once lost stay lost ...
constexpr bool wicketsNotFewer(std::int32_t wicketsLost, std::int32_t leastWickets)
{
    return wicketsLost >= leastWickets;
}

// ... and ten would have ended the innings.
constexpr bool wicketsBelowTen(std::int32_t wicketsLost)
{
    return wicketsLost <= mostWicketsAtStoppage;
}

constexpr bool wicketsLostAllowed(std::int32_t wicketsLost, std::int32_t leastWickets)
{
    return wicketsNotFewer(wicketsLost, leastWickets) && wicketsBelowTen(wicketsLost);
}

// An innings is cut to no fewer balls than were bowled before the stoppage
// ...
constexpr bool cutNotBelowStoppage(std::int64_t rescheduledBalls, std::int32_t stopBalls)
{
    return rescheduledBalls >= stopBalls;
}

// ... and no more than the overs in force.
constexpr bool cutWithinOvers(std::int64_t rescheduledBalls, std::int32_t quotaBalls)
{
    return rescheduledBalls <= quotaBalls;
}

constexpr bool reschedulingAllowed(std::int64_t rescheduledBalls, std::int32_t stopBalls, std::int32_t quotaBalls)
{
    return cutNotBelowStoppage(rescheduledBalls, stopBalls) && cutWithinOvers(rescheduledBalls, quotaBalls);
}

// The rule an entry breaks. Each refusal names one, so that a front end can
// word it in its own way and tell which earlier entry it clashes with.
enum class EntryRule {
    oversEachAboveLimit,
    oversEachBelowOne,
    stoppageBeforeFirstBall,
    stoppageAfterOversInForce,     // clashes with the entry that set the overs in force
    stoppageBeforeStoppageBefore,  // clashes with the stoppage before
    wicketsBelowNone,
    wicketsFewerThanBefore,  // clashes with the stoppage where they were lost
    wicketsAboveNine,
    cutBelowStoppage,      // clashes with the stoppage's own point
    cutAboveOversInForce,  // clashes with the entry that set the overs in force
    cutToNoBalls,
    runsBelowNone,
    team2OversBelowNone,
    team2OversAboveInnings,  // clashes with the entry that set team-1's overs in force
    team1StoppagesFull,
    stoppageAfterTheEnd,
    noOversToBat,
    neededAtThisStoppage,
    cutToAtTheLastBall,
    penaltyAtTheLastBall,
    scoreNeeded,
};

// The rule's name as a case's refusals give it: "wicketsFewerThanBefore".
std::string_view ruleName(EntryRule rule);

// An entry refused: the rule it broke and why, the figure it had to keep to
// (balls for overs; 0 where the rule has none), and what the console shows
// (its text lines as written, blanks and all, parted by line ends; "" when
// it shows nothing).
struct EntryRefusal {
    EntryRule rule = EntryRule::neededAtThisStoppage;
    std::string reason;
    std::string complaint;
    std::int64_t limit = 0;
};

// Nothing when the entry is taken.
using EntryCheck = std::optional<EntryRefusal>;

// The stoppage entries are refused in each innings with words of their own.
enum class Innings { team1, team2 };

// The overs each side was to receive: at most the format's limit and, since
// no innings can be valued without a ball to bowl, at least one over.
EntryCheck checkOversEach(std::int32_t overs, std::int32_t maxOvers);
// A figure not known (the overs in force, while they are still being
// entered, or a stoppage's point) leaves the rules that need it unjudged.
EntryCheck checkStoppagePoint(Innings innings, std::int64_t stopBalls, std::optional<std::int32_t> quotaBalls,
                              std::int32_t lastStopBalls);
EntryCheck checkWicketsLost(Innings innings, std::int32_t wicketsLost, std::int32_t leastWickets);
// Team-1's innings cut to no balls at all, before a ball was bowled, has
// nothing to value and so no target to set: it is refused too.
EntryCheck checkCutTo(Innings innings, std::int64_t cutBalls, std::optional<std::int32_t> stopBalls,
                      std::optional<std::int32_t> quotaBalls);
// Runs, whether team-1's total, the penalty runs awarded or team-2's score,
// are never fewer than none: a minus sign is a typing slip.
EntryCheck checkRuns(float runs);
EntryCheck checkRuns(std::int64_t runs);
// Team-2 is given no more overs than team-1's innings in force, and no fewer
// than none.
EntryCheck checkTeam2Overs(std::int32_t oversGiven, std::optional<std::int32_t> quotaBalls);

// An innings cut to the balls already bowled has no ball left to bowl: no
// stoppage can follow it.
constexpr bool cutEndsInnings(std::int64_t cutBalls, std::int64_t stopBalls)
{
    return cutBalls == stopBalls;
}
// With this many of team-1's stoppages entered, no further one can be.
constexpr bool team1StoppagesFullAt(std::int64_t entered)
{
    return entered >= maxTeam1Stoppages;
}

// What team-2's innings asks for after a stoppage's wickets.
enum class Team2Asks {
    cutToAndPenalty,  // the overs the innings is cut to, then the penalty total
    penaltyOnly,      // at the last ball of the quota, at the innings' first stoppage
    nothing,          // at the last ball, after an earlier stoppage: its penalty total stands
};

// Stopped at the last ball of the quota in force there is nothing to
// reschedule, and the penalty total stands as last entered. At a first
// stoppage there is none yet: the innings counts as ended where it stopped
// and the penalty total is asked for, so none is lost.
constexpr Team2Asks team2AsksAt(std::int64_t stopBalls, std::int32_t quotaBalls, bool earlierStoppage)
{
    if (stopBalls != quotaBalls) return Team2Asks::cutToAndPenalty;
    return earlierStoppage ? Team2Asks::nothing : Team2Asks::penaltyOnly;
}

// Which of the two questions follow the wickets: the cut, the penalty total.
constexpr karvo::Team2StoppageAsks questionsAsked(Team2Asks asks)
{
    return {asks == Team2Asks::cutToAndPenalty, asks != Team2Asks::nothing};
}

// A stoppage at the last ball of the quota in force reschedules nothing
// (Team2Asks other than cutToAndPenalty): a cut typed for it says the same
// only as the overs bowled, and a penalty total typed where none is asked
// for only as the total entered at the last rescheduling, which stands.
EntryCheck checkCutAtTheLastBall(std::int64_t cutBalls, std::int32_t stopBalls);
EntryCheck checkPenaltyAtTheLastBall(std::int32_t penaltyRuns, std::int32_t penaltyInForce, std::string_view enteredAt);

// What the dialogue says after team-1's last stoppage it can take
// (maxTeam1Stoppages), instead of asking for a further one.
std::string team1StoppagesFullMessage();
// Team-2 given no overs has no innings whose target a stoppage could revise.
constexpr std::string_view noOversToBatMessage = "  Team-2 has no overs to bat: there is no target to revise.";

// Refusals of the case as a value that the console never makes, because its
// questions do not let the case take that shape.
EntryRefusal team1StoppagesFull();
EntryRefusal stoppageAfterTheEnd(Innings innings);
EntryRefusal noOversToBat();
EntryRefusal neededAtThisStoppage();
EntryRefusal cutToAtTheLastBall(std::int32_t quotaBalls);
EntryRefusal penaltyAtTheLastBall(std::int32_t penaltyInForce, std::string_view enteredAt);
// Team-2's score, needed for the result, when play ended at the last
// stoppage or when no runs were left to make though play went on.
EntryRefusal scoreNeeded(bool playEnded);

// A complaint as the console shows it, each line without the blanks that lay
// it out and without empty lines.
std::string plainComplaint(std::string_view complaint);
