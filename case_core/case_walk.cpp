/*
 * Connects the order of a case's steps, set by walkSteps and by casec, casea and caseb, to the
 * case's state and to whoever answers. A step either puts a question through `questions_` and
 * hands the answer to the matching entry of `game_`, or reads from `game_` a condition the steps
 * branch on. Where a step sets a target or lays out tables, `game_` does the work first and
 * `questions_` then shows the result. The adapter keeps just the overs each side was to receive;
 * targets and the result are read back from the case's outcome.
 */
#include "case_core/case_walk.h"

#include "case_core/ask_until_taken.h"

namespace {

// What the innings' steps ask, each question bound to its entry of the case
// so far: asked until the case takes the answer, the refusals shown between.
class CaseWalk {
public:
    CaseWalk(CaseSoFar& game, CaseQuestions& questions) : game_(game), questions_(questions) {}

    void titleScreen() { questions_.titleScreen(); }
    void askOversEach()
    {
        // The overs taken are kept because the question for team-1's runs quotes them later. The 0
        // stands where stoppage entries pass their stoppage number.
        quotaOvers_ = askUntilTaken(
            questions_, Entry::oversEach, 0, [&] { return questions_.oversEach(); },
            [&](std::int32_t overs) { return game_.enterOversEach(overs); });
    }
    bool team1Interrupted() { return questions_.team1Interrupted(); }
    // Needs askOversEach first, or the question would quote a quota of 0 overs.
    void askTeam1Runs() { askTeam1Runs(false, quotaOvers_); }
    bool team2OversCut() { return questions_.team2OversCut(); }
    void setUninterruptedTarget()
    {
        // The target has to be set before it is shown, as showTarget reads the newest one in the
        // outcome.
        game_.setUninterruptedTarget();
        showTarget();
    }
    // The tables may be absent, when the quota has no ball; that absence is passed on for
    // `questions_` to deal with.
    void layOutFirstParTables() { questions_.firstParTables(game_.layOutFirstParTables()); }
    bool team2Interrupted() { return questions_.team2Interrupted(); }

    // casec
    void openTeam1Stoppages()
    {
        game_.beginTeam1Stoppages();
        questions_.team1StoppagesBegun();
    }
    void askTeam1StopPoint(int stoppage)
    {
        askUntilTaken(
            questions_, Entry::team1StopPoint, stoppage, [&] { return questions_.team1StopPoint(stoppage); },
            [&](const OversAndBalls& at) { return game_.enterTeam1StopPoint(at); });
    }
    void askTeam1Wickets(int stoppage)
    {
        askUntilTaken(
            questions_, Entry::team1Wickets, stoppage, [&] { return questions_.team1Wickets(stoppage); },
            [&](std::int32_t wickets) { return game_.enterTeam1Wickets(wickets); });
    }
    void askTeam1CutTo(int stoppage)
    {
        askUntilTaken(
            questions_, Entry::team1CutTo, stoppage, [&] { return questions_.team1CutTo(stoppage); },
            [&](const OversAndBalls& cutTo) { return game_.enterTeam1CutTo(cutTo); });
    }
    bool team1InningsOver() const { return game_.team1InningsEnded(); }
    bool team1StoppagesAtCap() const { return game_.team1StoppagesFull(); }
    void closeTeam1Stoppages(bool full) { questions_.team1StoppagesClosed(full); }
    bool anotherTeam1Stoppage() { return questions_.furtherTeam1Interruption(); }
    void askTeam1RunsAfterStoppages() { askTeam1Runs(true, 0); }
    // Sets nothing itself: after stoppages, entering team-1's runs has already set the target, so
    // it is just shown here.
    void setTeam1Target()
    {
        showTarget();
        questions_.team1TargetSeen();
    }

    // casea
    void askTeam2Overs()
    {
        askUntilTaken(
            questions_, Entry::team2Overs, 0, [&] { return questions_.team2Overs(); },
            [&](std::int32_t overs) { return game_.enterTeam2Overs(overs); });
    }
    // Relies on askTeam2Overs having run, since the share of run potential is worked out as the
    // overs are taken.
    void setTargetInOversGiven()
    {
        game_.setBetweenInningsTarget();
        showTarget();
    }

    // caseb
    bool openChaseStoppages()
    {
        // With no overs to bat the front end is told so, and false lets the caller leave the
        // stoppages unasked.
        if (!game_.beginTeam2Stoppages()) {
            questions_.noOversToBat();
            return false;
        }
        questions_.team2StoppagesBegun();
        return true;
    }
    void askTeam2StopPoint(int stoppage)
    {
        askUntilTaken(
            questions_, Entry::team2StopPoint, stoppage, [&] { return questions_.team2StopPoint(stoppage); },
            [&](const OversAndBalls& at) { return game_.enterTeam2StopPoint(at); });
    }
    void askTeam2Wickets(int stoppage)
    {
        askUntilTaken(
            questions_, Entry::team2Wickets, stoppage, [&] { return questions_.team2Wickets(stoppage); },
            [&](std::int32_t wickets) { return game_.enterTeam2Wickets(wickets); });
    }
    // Tells the front end which questions follow, even when neither does. cutToAndPenalty gives
    // true and true, penaltyOnly false and true, nothing false and false.
    karvo::Team2StoppageAsks rescheduling(int stoppage)
    {
        const Team2Asks asks = game_.team2Asks();
        const karvo::Team2StoppageAsks asked = questionsAsked(asks);
        questions_.rescheduling(stoppage, asked.cutTo, asked.penaltyRuns);
        return asked;
    }
    void askTeam2CutTo(int stoppage)
    {
        askUntilTaken(
            questions_, Entry::team2CutTo, stoppage, [&] { return questions_.team2CutTo(stoppage); },
            [&](const OversAndBalls& cutTo) { return game_.enterTeam2CutTo(cutTo); });
    }
    void askPenaltyRuns(int stoppage)
    {
        askUntilTaken(
            questions_, Entry::penaltyRuns, stoppage, [&] { return questions_.penaltyRuns(stoppage); },
            [&](std::int32_t penaltyRuns) { return game_.enterPenaltyRuns(penaltyRuns); });
    }
    // The stoppage's cut and penalty total must be in before this, where they are asked for,
    // because the revision follows them.
    void setChaseTarget()
    {
        game_.reviseTeam2Target();
        showTarget();
    }
    bool chasePlayOver() const { return game_.team2PlayEnded(); }
    void announceChasePlayOver() { questions_.team2PlayEnded(); }
    bool anotherChaseStoppage() { return questions_.furtherTeam2Interruption(); }
    bool chaseStoppedAtLastBall() const { return game_.team2StoppedAtLastBall(); }
    void carryOverChaseRule() { game_.carryOverTeam2Rule(); }
    // The same flag goes to the layout and to the display, so what is shown agrees with how the
    // grid was treated.
    void showRevisedParTables(bool freshQuota)
    {
        questions_.revisedParTables(game_.layOutRevisedParTables(freshQuota), freshQuota);
    }
    void closeChase(bool playEnded) { questions_.chaseOver(playEnded); }
    bool chaseScoreNeeded() const { return game_.team2ScoreNeeded(); }
    void askTeam2Score()
    {
        askUntilTaken(
            questions_, Entry::team2Score, 0, [&] { return questions_.team2Score(); },
            [&](std::int64_t score) { return game_.enterTeam2Score(score); });
    }
    // Dereferences the result, so the chase must have been decided before this step.
    void declareResult() { questions_.resultDeclared(*game_.outcome().result); }

    // Shows the last target in the outcome; at least one must have been set, as back() on an empty
    // list is undefined.
    void showTarget() { questions_.targetSet(game_.outcome().targets.back()); }

private:
    // Team-1's runs in its scheduled quota, of `quotaOvers` when uninterrupted.
    void askTeam1Runs(bool afterStoppages, std::int32_t quotaOvers)
    {
        askUntilTaken(
            questions_, Entry::team1Runs, 0, [&] { return questions_.team1Runs(afterStoppages, quotaOvers); },
            [&](float runs) { return game_.enterTeam1Runs(runs); });
    }

    CaseSoFar& game_;
    CaseQuestions& questions_;
    // In overs, not balls; 0 until askOversEach has run.
    std::int32_t quotaOvers_ = 0;
};

}  // namespace

// The walk lives for this call alone and holds references, while the outcome stays in `game` for
// the caller. Nothing is caught here, so a StopProgram from the arithmetic ends the walk and
// reaches the caller.
void walkCase(CaseSoFar& game, CaseQuestions& questions)
{
    CaseWalk walk(game, questions);
    walkSteps(walk);
}
