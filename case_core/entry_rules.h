#pragma once
// What each entry of a case may be, with the reason in plain words and the
// complaint the console shows when it is not. The console asks again after
// the complaint; the case as a value is refused, naming the entry and giving
// the reason. Figures are in balls.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr std::int32_t mostWicketsAtStoppage = 9;
// No innings can be valued without a ball to bowl.
constexpr std::int32_t fewestOversEach = 1;

// Play stops within the overs in force, and not before the stoppage before.
constexpr bool stoppagePointAllowed(std::int64_t stopBalls, std::int32_t quotaBalls, std::int32_t lastStopBalls)
{
    return stopBalls <= quotaBalls && stopBalls >= lastStopBalls;
}

// Wickets once lost stay lost, and ten would have ended the innings.
constexpr bool wicketsLostAllowed(std::int32_t wicketsLost, std::int32_t leastWickets)
{
    return wicketsLost >= leastWickets && wicketsLost <= mostWicketsAtStoppage;
}

// An innings is cut to no fewer balls than were bowled before the stoppage
// and no more than the overs in force.
constexpr bool reschedulingAllowed(std::int64_t rescheduledBalls, std::int32_t stopBalls, std::int32_t quotaBalls)
{
    return rescheduledBalls >= stopBalls && rescheduledBalls <= quotaBalls;
}

// An entry refused: why, and what the console shows (its text lines as
// written, blanks and all, parted by line ends; "" when it shows nothing).
struct EntryRefusal {
    std::string reason;
    std::string complaint;
};

// Nothing when the entry is taken.
using EntryCheck = std::optional<EntryRefusal>;

// The stoppage entries are refused in each innings with words of their own.
enum class Innings { team1, team2 };

// The overs each side was to receive: at most the format's limit and, since
// no innings can be valued without a ball to bowl, at least one over.
EntryCheck checkOversEach(std::int32_t overs, std::int32_t maxOvers);
EntryCheck checkStoppagePoint(Innings innings, std::int64_t stopBalls, std::int32_t quotaBalls,
                              std::int32_t lastStopBalls);
EntryCheck checkWicketsLost(Innings innings, std::int32_t wicketsLost, std::int32_t leastWickets);
// Team-1's innings cut to no balls at all, before a ball was bowled, has
// nothing to value and so no target to set: it is refused too.
EntryCheck checkCutTo(Innings innings, std::int64_t cutBalls, std::int32_t stopBalls, std::int32_t quotaBalls);
// Runs, whether team-1's total, the penalty runs awarded or team-2's score,
// are never fewer than none: a minus sign is a typing slip.
EntryCheck checkRuns(float runs);
EntryCheck checkRuns(std::int64_t runs);
// Team-2 is given no more overs than team-1's innings in force, and no fewer
// than none.
EntryCheck checkTeam2Overs(std::int32_t oversGiven, std::int32_t quotaBalls);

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
