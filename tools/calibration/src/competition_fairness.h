// Whether a competition is better served by its own calibration file than
// by the pooled one: the pooled file and the competition's own (fitted with
// the rest of the matches as a pool of each candidate weight) are judged
// side by side on the competition's matches that neither saw, its later
// seasons and folds of its matches, by the on-par chance of real chases and
// by virtual interruptions of the three kinds.
#pragma once

#include <string>
#include <vector>

#include "calibration_file.h"
#include "evaluation.h"
#include "match_choice.h"
#include "match_data.h"
#include "virtual_interruption.h"
#include "win_models.h"

// One way of holding matches back: the later seasons, or folds.
struct CompetitionSplit {
    std::string name;
    // For each file, pooled first and then each candidate pool weight: the
    // states of the judged chases and the virtual interruptions put into
    // them.
    std::vector<std::vector<ChaseState>> states;
    std::vector<NamedCases> cases;
    // How well the win models that judge the revised targets foretell the
    // judged matches, against models fitted on every match alike: one entry
    // per part (the later seasons, or each fold).
    std::vector<WinModelScores> judgeScores, everyMatchScores;
};

struct CompetitionStudy {
    Format format = Format::t20;
    std::vector<std::string> files;  // "pooled", "own, pool 300", ...
    std::vector<double> poolWeights;
    CompetitionSplit later;
    CompetitionSplit folds;
    int ownMatches = 0;
};

struct CompetitionStudySetup {
    Players players = Players::men;
    MatchChoice choice;
    CalibrationOptions pooledSettings;  // the pooled file's: the shipped ones
    CalibrationOptions ownSettings;     // the competition's own file's, but for the pool weight
    std::vector<double> poolWeights;    // candidates for the own file's pool
    // The win models that judge the revised targets: the competition's
    // matches in full and the rest as this many of them, as a file's pool;
    // below 0, every match alike. A pooled model judges a competition's
    // chances by the pool's scoring and so favours the pooled file.
    double judgePool = -1.0;
    std::string cutoff;  // the later seasons begin here
    int folds = 5;
    std::string scratch;  // a folder for the files made along the way
};

// Fits and judges every file; `all` holds every match of the format and
// players, the competition's and the pool's.
CompetitionStudy studyCompetition(const MatchData& all, const CompetitionStudySetup& setup,
                                  const ResourceTable2002& table2002);

// How far a file's on-par chances are from even: the overall chance and
// each group of wickets, their mean distance from 0.5.
double onParDistance(const std::vector<ChaseState>& states, Format format, Players players);

// The verdict: the index of the best own file (into poolWeights), or -1
// when none is better than the pooled file on both splits without moving
// the revised targets further from even.
struct CompetitionVerdict {
    int best = -1;
    std::string reason;
};
CompetitionVerdict competitionVerdict(const CompetitionStudy& study, Players players);

// The report in Markdown, every figure naming the matches it was measured on.
std::string competitionMarkdown(const CompetitionStudy& study, const CompetitionStudySetup& setup,
                                const CompetitionVerdict& verdict);
