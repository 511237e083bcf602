/*
 * Judges single entries of a case and words the refusals. The check functions keep no state: the
 * caller passes in the limits in force, and gets back nothing when the entry is taken or an
 * EntryRefusal for the first rule broken, so the order of tests decides which rule is named. The
 * comparisons for stoppages, wickets and cuts come from the header's constexpr predicates. The
 * remaining functions build refusals for callers that have already found the fault, apart from
 * ruleName and plainComplaint, which turn rules and complaints into text for display.
 */
#include "case_core/entry_rules.h"

#include <algorithm>

#include "curves/scoring_curves.h"

namespace {

// The console's complaints: the two innings' steps were written apart and
// count their dots differently, which the console keeps.
constexpr std::string_view team1StoppageComplaint = "   Incorrect entry.....Please re-do";
constexpr std::string_view team1WicketsComplaint = "   Incorrect entry......Please re-do";
constexpr std::string_view team1CutComplaint = "  Incorrect entry...........Please re-do";
// Shown as a line of its own above team1CutComplaint, when team-1's innings is cut to no balls.
constexpr std::string_view noBallsMessage = "  An innings cut to 0 balls cannot be valued";
// Serves team-2's stoppage point and its wickets alike, where team-1 has a text for each.
constexpr std::string_view team2StoppageComplaint = "   Incorrect entry......Please re-do";
constexpr std::string_view team2CutComplaint = "    Incorrect entry........Please re-do";
constexpr std::string_view team2OversComplaint = "   Incorrect entry.....Please re-do";
constexpr std::string_view negativeRunsComplaint = "   Runs cannot be fewer than 0......Please re-do";
constexpr std::string_view negativeRunsReason = "runs cannot be fewer than 0";

// Copies both texts into strings, so callers may pass views of temporaries. The braces fill
// EntryRefusal by position, so their order must follow its members.
EntryRefusal refusal(EntryRule rule, std::string_view reason, std::string_view complaint, std::int64_t limit = 0)
{
    return {rule, std::string(reason), std::string(complaint), limit};
}

}  // namespace

// The switch has no default, which lets a compiler warn when a new rule is left out. The empty
// name is reached just for a value outside the enumeration. The views point at literals and so
// stay valid.
std::string_view ruleName(EntryRule rule)
{
    switch (rule) {
    case EntryRule::oversEachAboveLimit:
        return "oversEachAboveLimit";
    case EntryRule::oversEachBelowOne:
        return "oversEachBelowOne";
    case EntryRule::stoppageBeforeFirstBall:
        return "stoppageBeforeFirstBall";
    case EntryRule::stoppageAfterOversInForce:
        return "stoppageAfterOversInForce";
    case EntryRule::stoppageBeforeStoppageBefore:
        return "stoppageBeforeStoppageBefore";
    case EntryRule::wicketsBelowNone:
        return "wicketsBelowNone";
    case EntryRule::wicketsFewerThanBefore:
        return "wicketsFewerThanBefore";
    case EntryRule::wicketsAboveNine:
        return "wicketsAboveNine";
    case EntryRule::cutBelowStoppage:
        return "cutBelowStoppage";
    case EntryRule::cutAboveOversInForce:
        return "cutAboveOversInForce";
    case EntryRule::cutToNoBalls:
        return "cutToNoBalls";
    case EntryRule::runsBelowNone:
        return "runsBelowNone";
    case EntryRule::team2OversBelowNone:
        return "team2OversBelowNone";
    case EntryRule::team2OversAboveInnings:
        return "team2OversAboveInnings";
    case EntryRule::team1StoppagesFull:
        return "team1StoppagesFull";
    case EntryRule::stoppageAfterTheEnd:
        return "stoppageAfterTheEnd";
    case EntryRule::noOversToBat:
        return "noOversToBat";
    case EntryRule::neededAtThisStoppage:
        return "neededAtThisStoppage";
    case EntryRule::cutToAtTheLastBall:
        return "cutToAtTheLastBall";
    case EntryRule::penaltyAtTheLastBall:
        return "penaltyAtTheLastBall";
    case EntryRule::scoreNeeded:
        return "scoreNeeded";
    }
    return "";
}

EntryCheck checkOversEach(std::int32_t overs, std::int32_t maxOvers)
{
    // One reason names both bounds, while the complaint names the bound that was broken. With a
    // limit of 50, an entry of 51 is refused with limit 50 and an entry of 0 with limit 1, both
    // counted in overs.
    const std::string reason =
        "the overs each side must be at least " + std::to_string(fewestOversEach) + " and at most the format's limit";
    if (overs > maxOvers)
        return refusal(EntryRule::oversEachAboveLimit, reason,
                       "  Maximum number of overs should not exceed " + std::to_string(maxOvers) + " ", maxOvers);
    if (overs < fewestOversEach)
        return refusal(EntryRule::oversEachBelowOne, reason,
                       "  Number of overs should be at least " + std::to_string(fewestOversEach) + " ",
                       fewestOversEach);
    return std::nullopt;
}

// Both ends are allowed. With 120 balls in force and the last stoppage at 60, points 60 and 120
// are taken, 121 is refused with limit 120 and 59 with limit 60.
EntryCheck checkStoppagePoint(Innings innings, std::int64_t stopBalls, std::optional<std::int32_t> quotaBalls,
                              std::int32_t lastStopBalls)
{
    const auto refused = [&](EntryRule rule, std::int64_t limit) {
        return refusal(rule, "a stoppage must come within the overs in force and not before the stoppage before it",
                       innings == Innings::team1 ? team1StoppageComplaint : team2StoppageComplaint, limit);
    };
    // Tested apart from the last stoppage, so that a negative point is not reported as a clash
    // with an earlier entry.
    if (!stoppageNotBefore(stopBalls, 0)) return refused(EntryRule::stoppageBeforeFirstBall, 0);
    // Skipped while the overs in force are unknown; the other two rules are still judged.
    if (quotaBalls && !stoppageWithinOvers(stopBalls, *quotaBalls))
        return refused(EntryRule::stoppageAfterOversInForce, *quotaBalls);
    if (!stoppageNotBefore(stopBalls, lastStopBalls))
        return refused(EntryRule::stoppageBeforeStoppageBefore, lastStopBalls);
    return std::nullopt;
}

// With 3 wickets lost before, 3 to 9 are taken; 2 is refused as fewer than before, 10 as above
// nine, and -1 as below none. The negative test comes first because -1 would also count as fewer
// than before.
EntryCheck checkWicketsLost(Innings innings, std::int32_t wicketsLost, std::int32_t leastWickets)
{
    const auto refused = [&](EntryRule rule, std::int64_t limit) {
        return refusal(rule, "wickets lost must be 0 to 9 and not fewer than at the stoppage before",
                       innings == Innings::team1 ? team1WicketsComplaint : team2StoppageComplaint, limit);
    };
    if (!wicketsNotFewer(wicketsLost, 0)) return refused(EntryRule::wicketsBelowNone, 0);
    if (!wicketsNotFewer(wicketsLost, leastWickets)) return refused(EntryRule::wicketsFewerThanBefore, leastWickets);
    if (!wicketsBelowTen(wicketsLost)) return refused(EntryRule::wicketsAboveNine, mostWicketsAtStoppage);
    return std::nullopt;
}

// With the stoppage at 60 balls and 120 in force, cuts from 60 to 120 are taken, 59 is refused
// with limit 60 and 121 with limit 120. Either bound is passed over when its figure is unknown.
EntryCheck checkCutTo(Innings innings, std::int64_t cutBalls, std::optional<std::int32_t> stopBalls,
                      std::optional<std::int32_t> quotaBalls)
{
    const std::string_view complaint = innings == Innings::team1 ? team1CutComplaint : team2CutComplaint;
    constexpr std::string_view reason =
        "an innings cannot be cut to fewer overs than were bowled at the stoppage, nor to more than the overs in force";
    if (stopBalls && !cutNotBelowStoppage(cutBalls, *stopBalls))
        return refusal(EntryRule::cutBelowStoppage, reason, complaint, *stopBalls);
    if (quotaBalls && !cutWithinOvers(cutBalls, *quotaBalls))
        return refusal(EntryRule::cutAboveOversInForce, reason, complaint, *quotaBalls);
    constexpr std::int64_t fewestBalls = 1;
    // A stoppage before the first ball makes a cut to 0 pass both tests above, so it needs this
    // one. Team-2 may be cut to 0. The complaint is two lines joined by a line end, which
    // plainComplaint knows how to part.
    if (innings == Innings::team1 && cutBalls < fewestBalls)
        return refusal(EntryRule::cutToNoBalls, "an innings cut to 0 balls cannot be valued",
                       std::string(noBallsMessage) + "\n" + std::string(complaint), fewestBalls);
    return std::nullopt;
}

EntryCheck checkRuns(float runs)
{
    // Asking for what is allowed, rather than for less than zero, also refuses a NaN, which fails
    // every such comparison.
    if (runs >= 0.0f) return std::nullopt;
    return refusal(EntryRule::runsBelowNone, negativeRunsReason, negativeRunsComplaint);
}

EntryCheck checkRuns(std::int64_t runs)
{
    if (runs >= 0) return std::nullopt;
    return refusal(EntryRule::runsBelowNone, negativeRunsReason, negativeRunsComplaint);
}

EntryCheck checkTeam2Overs(std::int32_t oversGiven, std::optional<std::int32_t> quotaBalls)
{
    constexpr std::string_view reason =
        "team-2 cannot be given fewer than no overs, nor more than team-1's innings in force";
    // Widened before multiplying, so a very large overs figure cannot overflow 32 bits and slip
    // past the tests below.
    const std::int64_t balls = std::int64_t{oversGiven} * ballsPerOver;
    if (balls < 0) return refusal(EntryRule::team2OversBelowNone, reason, team2OversComplaint);
    // The entry is in overs but is compared, and its limit reported, in balls. Giving team-2
    // exactly the innings in force is allowed.
    if (quotaBalls && balls > *quotaBalls)
        return refusal(EntryRule::team2OversAboveInnings, reason, team2OversComplaint, *quotaBalls);
    return std::nullopt;
}

// Kept apart from the refusal below, which uses it as its complaint, so the dialogue can show the
// same words without refusing an entry.
std::string team1StoppagesFullMessage()
{
    return "  No further interruption can be entered (" + std::to_string(maxTeam1Stoppages) + " at most)";
}

EntryRefusal team1StoppagesFull()
{
    return refusal(EntryRule::team1StoppagesFull,
                   "at most " + std::to_string(maxTeam1Stoppages) + " stoppages can be entered in team-1's innings",
                   team1StoppagesFullMessage(), maxTeam1Stoppages);
}

EntryRefusal stoppageAfterTheEnd(Innings innings)
{
    if (innings == Innings::team1)
        return refusal(EntryRule::stoppageAfterTheEnd,
                       "team-1's innings ended at the stoppage before, cut to the overs already bowled: no "
                       "stoppage can follow",
                       "");
    return refusal(EntryRule::stoppageAfterTheEnd,
                   "team-2's innings ended at the stoppage before, with no more play: no stoppage can follow", "");
}

EntryRefusal noOversToBat()
{
    return refusal(EntryRule::noOversToBat, "team-2 has no overs to bat, so there is no stoppage to enter",
                   noOversToBatMessage);
}

// The reason does not say which entry is missing, so whoever reports it has to name it.
EntryRefusal neededAtThisStoppage()
{
    return refusal(EntryRule::neededAtThisStoppage, "needed: the programs ask for it at this stoppage", "");
}

EntryRefusal cutToAtTheLastBall(std::int32_t quotaBalls)
{
    return refusal(EntryRule::cutToAtTheLastBall,
                   "the stoppage is at the last ball of the overs in force (" + std::to_string(quotaBalls) +
                       " balls), where the programs reschedule nothing: leave cutTo out, or give the overs bowled",
                   "", quotaBalls);
}

// `enteredAt` is set into the middle of the sentence, so it must read on after "given at". The
// total in force is also returned as the limit.
EntryRefusal penaltyAtTheLastBall(std::int32_t penaltyInForce, std::string_view enteredAt)
{
    return refusal(EntryRule::penaltyAtTheLastBall,
                   "the stoppage is at the last ball of the overs in force, where the programs ask for no penalty "
                   "runs: the total of " +
                       std::to_string(penaltyInForce) + " given at " + std::string(enteredAt) +
                       " stands; leave penaltyRuns out, or give that total",
                   "", penaltyInForce);
}

// The flag picks the reason alone: play ended at the stoppage, or it went on with no runs left to
// make. The rule is the same for both.
EntryRefusal scoreNeeded(bool playEnded)
{
    if (playEnded)
        return refusal(EntryRule::scoreNeeded,
                       "play ended at team-2's last stoppage: its score then is needed to declare the result", "");
    return refusal(EntryRule::scoreNeeded,
                   "no runs were left for team-2 to make after its last stoppage (as when team-1 made none), so the "
                   "programs declare the result on its score there, though play went on",
                   "");
}

std::string plainComplaint(std::string_view complaint)
{
    std::string plain;
    std::size_t start = 0;
    // Runs once more when `start` equals the size, which is harmless: the piece is empty and is
    // dropped. An empty complaint therefore gives an empty result.
    while (start <= complaint.size()) {
        // find gives npos when no line end is left; min turns that into the end of the text.
        const std::size_t end = std::min(complaint.find('\n', start), complaint.size());
        std::string_view line = complaint.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(' ');
        // A line of blanks alone has no such character and is left out, adding no line end either.
        if (first != std::string_view::npos) {
            // Cuts blanks at both ends: for two blanks, "ab" and a blank, first is 2 and last is
            // 3, so 2 characters are kept. Blanks inside the line stay.
            line = line.substr(first, line.find_last_not_of(' ') - first + 1);
            // The line end goes before each kept line but the first, so none trails.
            if (!plain.empty()) plain += '\n';
            plain += line;
        }
        start = end + 1;
    }
    return plain;
}

// Meant for a stoppage at the last ball, where `stopBalls` equals the quota and can be passed on
// as such. At 120 balls a cut to 120 is taken and one to 114 refused with limit 120.
EntryCheck checkCutAtTheLastBall(std::int64_t cutBalls, std::int32_t stopBalls)
{
    if (cutBalls == stopBalls) return std::nullopt;
    return cutToAtTheLastBall(stopBalls);
}

// Compares totals, not additions: with 5 in force, 5 is taken, while 0 is refused even though it
// may be meant as no further penalty.
EntryCheck checkPenaltyAtTheLastBall(std::int32_t penaltyRuns, std::int32_t penaltyInForce, std::string_view enteredAt)
{
    if (penaltyRuns == penaltyInForce) return std::nullopt;
    return penaltyAtTheLastBall(penaltyInForce, enteredAt);
}
