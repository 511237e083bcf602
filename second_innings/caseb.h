#pragma once
// caseb: interruptions during team-2's innings. Each stoppage, its
// rescheduling and the penalty runs are asked for and the revised target is
// set and shown; revised par tables follow from the last stoppage, and the
// result when no play follows it. Written, as every step is, against what
// it asks (first_innings/casec.h says why).

template <class Walk>
concept ChaseWalk = requires(Walk& walk, int stoppage, bool yes)
{
    // False when team-2 has no overs to bat: no stoppage can be valued.
    static_cast<bool>(walk.openChaseStoppages());
    walk.askTeam2StopPoint(stoppage);
    walk.askTeam2Wickets(stoppage);
    // What the stoppage's rescheduling asks for: at the last ball of the
    // quota in force no cut, and after an earlier rescheduling no penalty.
    static_cast<bool>(walk.rescheduling(stoppage).cutTo);
    static_cast<bool>(walk.rescheduling(stoppage).penaltyRuns);
    walk.askTeam2CutTo(stoppage);
    walk.askPenaltyRuns(stoppage);
    walk.setChaseTarget();
    static_cast<bool>(walk.chasePlayOver());
    walk.announceChasePlayOver();
    static_cast<bool>(walk.anotherChaseStoppage());
    static_cast<bool>(walk.chaseStoppedAtLastBall());
    walk.carryOverChaseRule();
    // Tables to the end of the quota in force; `yes` when play goes on over
    // a new quota.
    walk.showRevisedParTables(yes);
    // The chase's stoppages are over; `yes` when play ended at the last.
    walk.closeChase(yes);
    static_cast<bool>(walk.chaseScoreNeeded());
    walk.askTeam2Score();
    walk.declareResult();
};

namespace chase_steps {

// The stoppage's entries: its point, the wickets lost then and what its
// rescheduling asks for.
template <ChaseWalk Walk>
void enterStoppage(Walk& walk, int stoppage)
{
    walk.askTeam2StopPoint(stoppage);
    walk.askTeam2Wickets(stoppage);
    const auto asks = walk.rescheduling(stoppage);
    if (asks.cutTo) walk.askTeam2CutTo(stoppage);
    if (asks.penaltyRuns) walk.askPenaltyRuns(stoppage);
}

// When no runs are left to revise the chase is decided on team-2's score.
template <ChaseWalk Walk>
void decideChase(Walk& walk, bool playEnded)
{
    walk.closeChase(playEnded);
    if (!walk.chaseScoreNeeded()) return;
    walk.askTeam2Score();
    walk.declareResult();
}

}  // namespace chase_steps

template <ChaseWalk Walk>
void caseb(Walk& walk)
{
    if (!walk.openChaseStoppages()) return;
    for (int stoppage = 0;; ++stoppage) {
        chase_steps::enterStoppage(walk, stoppage);
        walk.setChaseTarget();

        if (walk.chasePlayOver()) {
            // Ended where it stopped: tables to the end of the quota in force.
            walk.announceChasePlayOver();
            walk.showRevisedParTables(false);
            chase_steps::decideChase(walk, true);
            return;
        }
        if (walk.anotherChaseStoppage()) {
            walk.carryOverChaseRule();
            continue;
        }
        if (walk.chaseStoppedAtLastBall()) {
            chase_steps::decideChase(walk, true);
            return;
        }
        walk.carryOverChaseRule();
        walk.showRevisedParTables(true);
        chase_steps::decideChase(walk, false);
        return;
    }
}
