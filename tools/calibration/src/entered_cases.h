// The cases the tool judges, entered into the programs' own CaseSoFar entry
// by entry, in the order the programs ask for them, on one calibration of one
// format: every target and par the tool weighs is the one the programs show.
//
// Like the programs, the cases of one calibration share its curves and par
// grid, kept here for them all: a case is worked to its end before the next
// one is begun. A case copied part-way shares them too, so the copies of one
// case go on from the same entries (a stoppage cut to one length and to
// another), each worked to its end in turn, until another case is begun.
//
// An entry the programs would refuse is a fault of the tool, not of the
// calibration: it throws std::logic_error. Where the programs stop on their
// figures, StopProgram is thrown, as the arithmetic throws it.
#pragma once

#include <cstdint>
#include <optional>

#include "case_core/case_so_far.h"
#include "curves/calibration_table.h"
#include "karvo/case.h"
#include "match_data.h"

class EnteredCases {
public:
    EnteredCases(Format format, CalibrationTable table);

    // Team-1's innings stopped after `stopBalls` with `wicketsLost` down and
    // ended there, cut to the balls bowled, with `runs` made: team-2's target
    // in the same balls.
    karvo::Target endedInningsTarget(std::int32_t stopBalls, std::int32_t wicketsLost, float runs);

    // Team-1's whole innings of the format's overs, `total` made: the case
    // as it stands before team-2's target is set.
    CaseSoFar fullInnings(float total);

    EnteredCases(const EnteredCases&) = delete;
    EnteredCases& operator=(const EnteredCases&) = delete;

private:
    // A case with the overs each side was to receive, the format's whole
    // innings, entered.
    CaseSoFar newCase();

    const FormatFacts& format_;
    CalibrationTable table_;
    ScoringCurves curves_{};
    ParScoreGrid grid_{};
};

// What follows team-1's whole innings (`game`, as fullInnings leaves it, or
// a copy of it):

// Team-2 given `oversGiven` before its innings: its target.
karvo::Target betweenInningsTarget(CaseSoFar game, std::int32_t oversGiven);

// The target of the whole innings set, and the first par tables, over the
// whole innings, laid out as the programs write them.
karvo::ParTable firstParTable(CaseSoFar game);

// The target of the whole innings set, and team-2's innings stopped after
// `stopBalls` with `wicketsLost` down: the case as it stands before the
// stoppage is rescheduled.
CaseSoFar stoppedChase(CaseSoFar game, std::int32_t stopBalls, std::int32_t wicketsLost);

// A chase stopped before its last ball (as stoppedChase leaves it, or a
// copy) cut to `cutBalls` in all, with no penalty runs: the revised target.
karvo::Target cutChaseTarget(CaseSoFar stopped, std::int32_t cutBalls);
