// Revised targets against real matches. Into every uninterrupted match with
// a result, virtual interruptions of three kinds are put:
//  - the chase cut short at a stoppage (stopped after s overs and
//    rescheduled to fewer overs);
//  - overs lost between the innings;
//  - team-1's innings ended at a stoppage, team-2 given the same overs.
// Each revised target is what the programs themselves show for that case,
// entered into them on the calibration in question. The win models then
// give team-2's chance just before the interruption and just after it with
// the revised target; dP is the difference (negative: the revised target
// favours team-1).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "entered_cases.h"
#include "match_data.h"
#include "virtual_interruption.h"
#include "win_models.h"

// The targets the programs show on one calibration text, each from a case
// entered into the programs as an official enters it.
class TargetCalculator {
public:
    TargetCalculator(Format format, const std::string& calibrationText);

    // Team-2's target, or -1 when the program shows none (a target too
    // wide for its field, or a case the program stops at).
    int chaseCut(int team1Total, int stopOvers, int wicketsLost, int rescheduledOvers) const;
    int betweenInnings(int team1Total, int oversGiven) const;
    int firstInningsEnded(int team1Runs, int stopOvers, int wicketsLost) const;

private:
    // The curves and par grid each case is worked in change as it is
    // entered; what the calculator gives does not.
    mutable EnteredCases cases_;
};

// The virtual interruptions of every uninterrupted match of `judged` with a
// result, revised by `calculator` and judged by `models`.
std::vector<VirtualInterruption> virtualInterruptions(const MatchData& judged, const TargetCalculator& calculator,
                                                      const WinModels& models);

// Team-2's chances just before and just after the interruption, from the
// case as set up and its revised target.
void judge(VirtualInterruption& c, const WinModels& models);

// Standard errors of the mean dP of each kind that count the uncertainty of
// the win models too: matches are drawn with replacement, the models fitted
// again on the draw, and the cases of the drawn matches judged again.
std::array<double, interruptionKinds> instrumentStdErrors(const MatchData& data,
                                                          const std::vector<VirtualInterruption>& cases, int draws);

// Mean dP with its standard error (bootstrap over matches), mean |dP| and
// the share moved by more than 5 percentage points.
struct DriftFigures {
    int cases = 0;
    int matches = 0;
    double meanDp = 0.0;
    double meanDpStdError = 0.0;
    double meanAbsDp = 0.0;
    double shareOver5 = 0.0;
};
DriftFigures driftFigures(const std::vector<const VirtualInterruption*>& cases);

// Mean |dP| of one set of cases less another's, the two put into the same
// matches (ours and the 2002 table's curves, say), with the standard error
// of that difference: matches are drawn with replacement and a drawn match
// brings its cases of both sets, so what the two share (the match, its
// states, its result) does not count against the difference.
struct AbsDpGap {
    double gap = 0.0;
    double stdError = 0.0;
};
AbsDpGap absDpGap(const std::vector<const VirtualInterruption*>& cases,
                  const std::vector<const VirtualInterruption*>& reference);

const char* kindName(InterruptionKind kind, Format format);

// Markdown: one row per kind for each named set of cases (e.g. "ours" and
// "2002 table"), and breakdowns by overs lost, stage, wickets and team-1's
// total.
// `errors`, when given, holds for each set the standard errors of
// instrumentStdErrors; otherwise the bootstrap over matches alone is shown.
std::string driftSummaryMarkdown(const std::vector<NamedCases>& sets, Format format,
                                 const std::vector<std::array<double, interruptionKinds>>& errors = {});
// Markdown: for each kind, and for the three together, the mean |dP| of
// every other set less that of sets[reference], ± its standard error
// (absDpGap).
std::string absDpGapMarkdown(const std::vector<NamedCases>& sets, std::size_t reference, Format format);
std::string driftBreakdownMarkdown(const std::vector<NamedCases>& sets, Format format, Players players = Players::men);
