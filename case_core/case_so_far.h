#pragma once
// A case as it is entered, one entry at a time in the order the console
// asks for them. Each entry is checked against its rule and, once taken,
// moves the case on: a target is set as soon as its entries are in, par
// tables are laid out when they are due, and the chase is decided on its
// par. Everything shown is kept as the case's outcome, with the very lines
// the console shows. Nothing here reads or writes: the walk of a case's
// questions drives it (case_core/case_walk.h), whoever answers them.
//
// The arithmetic throws StopProgram on figures it cannot work with, as the
// programs stop on them.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "case_core/entry_rules.h"
#include "case_core/overs_and_balls.h"
#include "case_core/par_table_texts.h"
#include "curves/calibration_table.h"
#include "curves/match_formats.h"
#include "curves/par_score_grid.h"
#include "curves/scoring_curves.h"
#include "first_innings/first_innings_target.h"
#include "karvo/case_value.h"
#include "second_innings/anchored_par.h"
#include "second_innings/revised_target.h"

class CaseSoFar {
public:
    // `table` is asked for the calibration only when a step needs it, as the
    // programs read their file. The curves and the grid are the caller's:
    // the programs keep both for a whole run, and a later case's revised
    // tables start over the grid an earlier one left.
    CaseSoFar(const FormatFacts& format, std::function<const CalibrationTable&()> table, ScoringCurves& curves,
              ParScoreGrid& grid);

    // The overs each side was to receive.
    EntryCheck enterOversEach(std::int32_t overs);

    // Team-1's innings cut short: its stoppages, each a point, the wickets
    // lost then and the overs it was cut to, and after them its runs.
    void beginTeam1Stoppages();
    EntryCheck enterTeam1StopPoint(const OversAndBalls& at);
    EntryCheck enterTeam1Wickets(std::int32_t wicketsLost);
    EntryCheck enterTeam1CutTo(const OversAndBalls& cutTo);
    // Cut to the balls already bowled: no stoppage can follow.
    bool team1InningsEnded() const;
    // No further stoppage can be taken.
    bool team1StoppagesFull() const;
    // Team-1's runs in its scheduled quota; after stoppages they set team-2's
    // target at once.
    EntryCheck enterTeam1Runs(float runs);

    // Before team-2's innings: the overs it is given when cut, and the
    // target in them; or else the target of the whole quota. The share of
    // the run potential left is worked out as the overs are taken, the
    // target in them by a step of its own, as the programs stop at either
    // on figures too large.
    EntryCheck enterTeam2Overs(std::int32_t oversGiven);
    void setBetweenInningsTarget();
    void setUninterruptedTarget();

    // The case's first par tables, over the quota; none when it has no ball.
    std::optional<ParTableTexts> layOutFirstParTables();

    // Team-2's innings; false when it has no overs to bat.
    bool beginTeam2Stoppages();
    EntryCheck enterTeam2StopPoint(const OversAndBalls& at);
    EntryCheck enterTeam2Wickets(std::int32_t wicketsLost);
    Team2Asks team2Asks() const;
    EntryCheck enterTeam2CutTo(const OversAndBalls& cutTo);
    EntryCheck enterPenaltyRuns(std::int32_t penaltyRuns);
    // The revised target once the stoppage's entries are in.
    void reviseTeam2Target();
    // No ball is to come after the stoppage.
    bool team2PlayEnded() const;
    // The stoppage came at the last ball of the quota in force.
    bool team2StoppedAtLastBall() const;
    // The par rule for what follows the stoppage.
    void carryOverTeam2Rule();
    // Tables from the stoppage to the end of the quota in force. With
    // `freshQuota` (play goes on after a carry-over) the grid is cleared for
    // the new quota first; otherwise the rows run over what it holds.
    ParTableTexts layOutRevisedParTables(bool freshQuota);
    // No runs are left to revise: the chase is decided on team-2's score.
    bool team2ScoreNeeded() const;
    EntryCheck enterTeam2Score(std::int64_t score);

    const karvo::Outcome& outcome() const { return outcome_; }
    karvo::Outcome takeOutcome() { return std::move(outcome_); }

private:
    // The last rescheduling of team-2's innings, used again by a later
    // stoppage at the last ball of the quota, which asks for none.
    struct Rescheduling {
        OversAndBalls typed;
        std::int32_t rescheduledBalls = 0;
        std::int32_t ballsToCome = 0;
        std::int32_t penaltyRuns = 0;
    };

    // Room for one more of team-1's stoppages: refused after the 32nd, or
    // once one has ended the innings.
    EntryCheck team1StoppageRoom() const;
    // The rescheduling the stoppage's target and tables follow. Refused
    // (std::logic_error) before the stoppage's penalty runs are in, when it
    // asks for them: the figures would be an earlier stoppage's, or none.
    const Rescheduling& lastRescheduling() const;

    void addTarget(karvo::TargetStep step, std::int32_t runs, std::int64_t forBalls, int width, std::string shown);
    void addParTable(std::int32_t fromBalls, std::int32_t toBalls, const ParTableTexts& texts);

    const FormatFacts& format_;
    std::function<const CalibrationTable&()> table_;
    ScoringCurves& curves_;
    ParScoreGrid& grid_;
    karvo::Outcome outcome_;

    // The quota and runs figure of the innings in question: team-1's, then
    // team-2's once an interruption before the chase has cut them.
    std::int32_t quotaBalls_ = 0;
    float parTotal_ = 0.0f;

    // Team-1's stoppages.
    bool team1Interrupted_ = false;
    Team1Stoppages team1Stoppages_;
    std::int32_t startingQuota_ = 0;
    std::int32_t quotaInForce_ = 0;  // each stoppage starts from the quota the one before left
    std::int32_t team1StopBalls_ = 0;
    std::int32_t team1Wickets_ = 0;
    OversAndBalls lastCut_;
    bool team1Ended_ = false;

    std::int32_t oversGiven_ = 0;
    float resourceRatio_ = 0.0f;  // of the quota's run potential left in the overs given

    // Team-2's stoppages.
    ParRule rule_;
    std::int32_t team2Wickets_ = 0;
    std::int32_t team2StopBalls_ = 0;
    OversAndBalls team2StopPoint_;
    ChaseAtStoppage at_;
    std::optional<Rescheduling> pending_;
    std::optional<Rescheduling> last_;
    bool penaltyDue_ = false;  // the stoppage asks for penalty runs not yet entered
    RevisedChaseTarget revised_;
    int chaseTargets_ = 0;
};
