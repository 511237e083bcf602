// Chances of team-2 winning, fitted on real matches, for judging whether a
// revised target leaves a side's chances as they were:
//  - at the start of a chase, from the target and the balls to bowl (fitted
//    with the chases that began with fewer balls than the scheduled quota);
//  - during a chase, from the runs needed, the balls left, the wickets lost
//    and the target (which carries the scoring level of the match);
//  - during team-1's innings, from its runs, balls and wickets.
#pragma once

#include <string>

#include "logistic_model.h"
#include "match_data.h"
#include "scoring_model.h"

struct WinModels {
    Format format = Format::odi;
    LogisticModel start;
    LogisticModel chase;
    LogisticModel firstInnings;
    int startRows = 0;
    int shortStartRows = 0;  // chases that began with fewer balls

    double startChance(double targetRuns, double balls) const;
    // `chaseBalls` is the quota of the chase (after any cut) over which the
    // target was set.
    double chaseChance(double runsNeeded, double ballsLeft, int wicketsLost, double targetRuns,
                       double chaseBalls) const;
    double firstInningsChance(double runs, double balls, int wicketsLost) const;
};

// Team-2 won: 1, lost: 0, tie: one half; -1 for no result.
double chaseOutcome(const Match& match);

// With `weightOf`, each match's rows count that many times (a competition's
// own chances, borrowing from the rest as its files do).
WinModels fitWinModels(const MatchData& data, const MatchWeight& weightOf = {});

// How well `models` foretell the outcomes of `held`'s matches: the Brier
// score of each model on their rows (every over of the uninterrupted chases
// and first innings, the start of every chase), the mean over its rows.
struct WinModelScores {
    double start = 0.0;
    double chase = 0.0;
    double firstInnings = 0.0;
    int chases = 0;  // chases with a result, whose starts are judged
};
WinModelScores heldOutScores(const WinModels& models, const MatchData& held);

// Held-out check of the three models: ten folds by match, each predicted by
// models fitted on the other nine; Brier scores and reliability tables.
std::string winModelCheckMarkdown(const MatchData& data, int folds);

// Stable fold of a match: FNV-1a of its id.
int foldOf(const std::string& id, int folds);
