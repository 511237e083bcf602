// Revised targets against real matches. Into every uninterrupted match with
// a result, virtual interruptions of three kinds are put:
//  - the chase cut short at a stoppage (stopped after s overs and
//    rescheduled to fewer overs);
//  - overs lost between the innings;
//  - team-1's innings ended at a stoppage, team-2 given the same overs.
// Each revised target is what the programs themselves show for that case:
// the whole dialogue is run in memory on the calibration in question. The
// win models then give team-2's chance just before the interruption and
// just after it with the revised target; dP is the difference (negative:
// the revised target favours team-1).
#pragma once

#include <string>
#include <vector>

#include "match_data.h"
#include "win_models.h"

namespace calib {

enum class InterruptionKind { chaseCut, betweenInnings, firstInningsEnded };
constexpr int kInterruptionKinds = 3;

struct VirtualInterruption {
    InterruptionKind kind = InterruptionKind::chaseCut;
    std::string matchId;
    int stopOvers = 0;      // overs bowled at the stoppage (0 between the innings)
    int oversLost = 0;      // overs taken off team-2's innings
    int wicketsLost = 0;    // of the side batting at the stoppage
    int runsAtStop = 0;     // of the side batting at the stoppage
    int team1Total = 0;     // team-1's runs as entered in the dialogue
    int revisedTarget = 0;  // as the program shows it
    double before = 0.0;    // team-2's chance just before
    double after = 0.0;     // and just after, with the revised target
    double dP() const { return after - before; }
};

// The programs' dialogue, run in memory on one calibration text.
class TargetCalculator {
public:
    TargetCalculator(Format format, const std::string& calibrationText);
    ~TargetCalculator();
    TargetCalculator(const TargetCalculator&) = delete;
    TargetCalculator& operator=(const TargetCalculator&) = delete;

    // Team-2's target, or -1 when the program shows none (a target too
    // wide for its field, or a case the program refuses).
    int chaseCut(int team1Total, int stopOvers, int wicketsLost, int rescheduledOvers) const;
    int betweenInnings(int team1Total, int oversGiven) const;
    int firstInningsEnded(int team1Runs, int stopOvers, int wicketsLost) const;

private:
    struct Impl;
    Impl* impl_;
};

// The virtual interruptions of every uninterrupted match of `judged` with a
// result, revised by `calculator` and judged by `models`.
std::vector<VirtualInterruption> virtualInterruptions(const MatchData& judged, const TargetCalculator& calculator,
                                                      const WinModels& models);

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

const char* kindName(InterruptionKind kind, Format format);

// Markdown: one row per kind for each named set of cases (e.g. "ours" and
// "2002 table"), and breakdowns by overs lost, stage, wickets and team-1's
// total.
struct NamedCases {
    std::string name;
    std::vector<VirtualInterruption> cases;
};
std::string driftSummaryMarkdown(const std::vector<NamedCases>& sets, Format format);
std::string driftBreakdownMarkdown(const std::vector<NamedCases>& sets, Format format);

}  // namespace calib
