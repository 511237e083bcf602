#pragma once
// casec: interruptions during team-1's innings. Each stoppage is asked for,
// its point, the wickets lost then and the overs the innings was cut to,
// until the innings ends or no further one comes; then team-1's runs, and
// team-2's target is set and shown.
//
// The step is the order of its questions and nothing more. Whoever walks
// it (the console, a case handed over whole) asks each question until the
// case takes the answer, and the case applies the rules and the arithmetic;
// so the step is written against what it asks, Team1Walk, and not against
// who answers.

template <class Walk>
concept Team1Walk = requires(Walk& walk, int stoppage, bool full)
{
    walk.openTeam1Stoppages();
    walk.askTeam1StopPoint(stoppage);
    walk.askTeam1Wickets(stoppage);
    walk.askTeam1CutTo(stoppage);
    static_cast<bool>(walk.team1InningsOver());
    static_cast<bool>(walk.team1StoppagesAtCap());
    // No further stoppage can follow: `full` when the cap ends them, not the
    // innings.
    walk.closeTeam1Stoppages(full);
    static_cast<bool>(walk.anotherTeam1Stoppage());
    walk.askTeam1RunsAfterStoppages();
    walk.setTeam1Target();
};

template <Team1Walk Walk>
void casec(Walk& walk)
{
    walk.openTeam1Stoppages();
    for (int stoppage = 0;; ++stoppage) {
        walk.askTeam1StopPoint(stoppage);
        walk.askTeam1Wickets(stoppage);
        walk.askTeam1CutTo(stoppage);
        // An innings cut to the balls bowled has no ball left to bowl.
        const bool ended = walk.team1InningsOver();
        if (ended || walk.team1StoppagesAtCap()) {
            walk.closeTeam1Stoppages(!ended);
            break;
        }
        if (!walk.anotherTeam1Stoppage()) break;
    }
    walk.askTeam1RunsAfterStoppages();
    walk.setTeam1Target();
}
