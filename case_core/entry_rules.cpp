#include "case_core/entry_rules.h"

#include <algorithm>

#include "curves/scoring_curves.h"
#include "first_innings/first_innings_target.h"

namespace {

// The console's complaints: the two innings' steps were written apart and
// count their dots differently, which the console keeps.
constexpr std::string_view team1StoppageComplaint = "   Incorrect entry.....Please re-do";
constexpr std::string_view team1WicketsComplaint = "   Incorrect entry......Please re-do";
constexpr std::string_view team1CutComplaint = "  Incorrect entry...........Please re-do";
constexpr std::string_view noBallsMessage = "  An innings cut to 0 balls cannot be valued";
constexpr std::string_view team2StoppageComplaint = "   Incorrect entry......Please re-do";
constexpr std::string_view team2CutComplaint = "    Incorrect entry........Please re-do";
constexpr std::string_view team2OversComplaint = "   Incorrect entry.....Please re-do";
constexpr std::string_view negativeRunsComplaint = "   Runs cannot be fewer than 0......Please re-do";
constexpr std::string_view negativeRunsReason = "runs cannot be fewer than 0";

EntryRefusal refusal(std::string_view reason, std::string_view complaint)
{
    return {std::string(reason), std::string(complaint)};
}

}  // namespace

EntryCheck checkOversEach(std::int32_t overs, std::int32_t maxOvers)
{
    const std::string reason = "the overs each side must be at least " + std::to_string(fewestOversEach) +
                               " and at most the format's limit";
    if (overs > maxOvers)
        return refusal(reason, "  Maximum number of overs should not exceed " + std::to_string(maxOvers) + " ");
    if (overs < fewestOversEach)
        return refusal(reason, "  Number of overs should be at least " + std::to_string(fewestOversEach) + " ");
    return std::nullopt;
}

EntryCheck checkStoppagePoint(Innings innings, std::int64_t stopBalls, std::int32_t quotaBalls,
                              std::int32_t lastStopBalls)
{
    if (stoppagePointAllowed(stopBalls, quotaBalls, lastStopBalls)) return std::nullopt;
    return refusal("a stoppage must come within the overs in force and not before the stoppage before it",
                   innings == Innings::team1 ? team1StoppageComplaint : team2StoppageComplaint);
}

EntryCheck checkWicketsLost(Innings innings, std::int32_t wicketsLost, std::int32_t leastWickets)
{
    if (wicketsLostAllowed(wicketsLost, leastWickets)) return std::nullopt;
    return refusal("wickets lost must be 0 to 9 and not fewer than at the stoppage before",
                   innings == Innings::team1 ? team1WicketsComplaint : team2StoppageComplaint);
}

EntryCheck checkCutTo(Innings innings, std::int64_t cutBalls, std::int32_t stopBalls, std::int32_t quotaBalls)
{
    const std::string_view complaint = innings == Innings::team1 ? team1CutComplaint : team2CutComplaint;
    if (!reschedulingAllowed(cutBalls, stopBalls, quotaBalls))
        return refusal("an innings cannot be cut to fewer overs than were bowled at the stoppage, nor to more than "
                       "the overs in force",
                       complaint);
    if (innings == Innings::team1 && cutBalls == 0)
        return refusal("an innings cut to 0 balls cannot be valued",
                       std::string(noBallsMessage) + "\n" + std::string(complaint));
    return std::nullopt;
}

EntryCheck checkRuns(float runs)
{
    if (runs >= 0.0f) return std::nullopt;
    return refusal(negativeRunsReason, negativeRunsComplaint);
}

EntryCheck checkRuns(std::int64_t runs)
{
    if (runs >= 0) return std::nullopt;
    return refusal(negativeRunsReason, negativeRunsComplaint);
}

EntryCheck checkTeam2Overs(std::int32_t oversGiven, std::int32_t quotaBalls)
{
    const std::int64_t balls = std::int64_t{oversGiven} * ballsPerOver;
    if (balls <= quotaBalls && balls >= 0) return std::nullopt;
    return refusal("team-2 cannot be given fewer than no overs, nor more than team-1's innings in force",
                   team2OversComplaint);
}

std::string team1StoppagesFullMessage()
{
    return "  No further interruption can be entered (" + std::to_string(maxTeam1Stoppages) + " at most)";
}

EntryRefusal team1StoppagesFull()
{
    return {"at most " + std::to_string(maxTeam1Stoppages) + " stoppages can be entered in team-1's innings",
            team1StoppagesFullMessage()};
}

EntryRefusal stoppageAfterTheEnd(Innings innings)
{
    if (innings == Innings::team1)
        return refusal("team-1's innings ended at the stoppage before, cut to the overs already bowled: no "
                       "stoppage can follow",
                       "");
    return refusal("team-2's innings ended at the stoppage before, with no more play: no stoppage can follow", "");
}

EntryRefusal noOversToBat()
{
    return refusal("team-2 has no overs to bat, so there is no stoppage to enter", noOversToBatMessage);
}

EntryRefusal neededAtThisStoppage()
{
    return refusal("needed: the programs ask for it at this stoppage", "");
}

EntryRefusal cutToAtTheLastBall(std::int32_t quotaBalls)
{
    return {"the stoppage is at the last ball of the overs in force (" + std::to_string(quotaBalls) +
                " balls), where the programs reschedule nothing: leave cutTo out, or give the overs bowled",
            ""};
}

EntryRefusal penaltyAtTheLastBall(std::int32_t penaltyInForce, std::string_view enteredAt)
{
    return {"the stoppage is at the last ball of the overs in force, where the programs ask for no penalty runs: "
            "the total of " +
                std::to_string(penaltyInForce) + " given at " + std::string(enteredAt) +
                " stands; leave penaltyRuns out, or give that total",
            ""};
}

EntryRefusal scoreNeeded(bool playEnded)
{
    if (playEnded)
        return refusal("play ended at team-2's last stoppage: its score then is needed to declare the result", "");
    return refusal("no runs were left for team-2 to make after its last stoppage (as when team-1 made none), so the "
                   "programs declare the result on its score there, though play went on",
                   "");
}

std::string plainComplaint(std::string_view complaint)
{
    std::string plain;
    std::size_t start = 0;
    while (start <= complaint.size()) {
        const std::size_t end = std::min(complaint.find('\n', start), complaint.size());
        std::string_view line = complaint.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string_view::npos) {
            line = line.substr(first, line.find_last_not_of(' ') - first + 1);
            if (!plain.empty()) plain += '\n';
            plain += line;
        }
        start = end + 1;
    }
    return plain;
}
