/*
 * Judges whether a competition is better served by calibration files of its own than by the pooled
 * one. studyCompetition tests the candidate files twice, once across a cutoff date and once over
 * folds, and judgePart does the work for both: it fits on one set of matches and appends the chase
 * states and virtual interruptions of another to a CompetitionSplit. Those vectors share one
 * index, 0 for the pooled file and i + 1 for pool weight i. competitionVerdict then picks a weight
 * or none from the finished study, and competitionMarkdown reports study and verdict together.
 */
#include "competition_fairness.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "calibration_fit.h"
#include "chase_groups.h"
#include "interruption_fairness.h"
#include "par_source.h"
#include "whole_file.h"
#include "win_models.h"

namespace {

// How much nearer even an own file's on-par chances must be, on average
// over all states and the groups of wickets, to count as better.
constexpr double leastOnParGain = 0.01;

// The row label of an own file; %g drops trailing zeros, so a weight of 300.0 reads "own, pool
// 300".
std::string weightName(double weight)
{
    char text[64];
    std::snprintf(text, sizeof text, "own, pool %g", weight);
    return text;
}

// Fits the pooled file and each own file on `fitted`, and judges the
// competition's matches of `judged` with each.
void judgePart(const MatchData& fitted, const MatchData& judged, const CompetitionStudySetup& setup,
               const ResourceTable2002& table2002, CompetitionSplit& split)
{
    const WinModels everyMatch = fitWinModels(fitted);
    WinModels models = everyMatch;
    // A negative judgePool leaves the judging models equal to those of every match. The models are
    // fitted once per part, before the loop over files, so that the files of a part are compared
    // by the same judge.
    if (setup.judgePool >= 0.0) {
        CalibrationOptions judgeWeights;
        judgeWeights.poolMatches = setup.judgePool;
        models = fitWinModels(fitted, choiceWeights(fitted, setup.choice, judgeWeights));
    }
    split.everyMatchScores.push_back(heldOutScores(everyMatch, judged));
    // Reads back the score pushed just above, so the two pushes must keep this order. Both vectors
    // gain one entry per call, which lets judgeLine average them over the same parts.
    split.judgeScores.push_back(setup.judgePool >= 0.0 ? heldOutScores(models, judged) : split.everyMatchScores.back());
    const std::string path = setup.scratch + "/" + formatInfo(fitted.format).calibrationName;
    // Runs once more than there are weights: with weights {100, 300}, file 0 is the pooled fit
    // with a default choice, file 1 the own fit with pool 100 and file 2 the one with pool 300.
    for (std::size_t file = 0; file <= setup.poolWeights.size(); ++file) {
        CalibrationOptions settings = file == 0 ? setup.pooledSettings : setup.ownSettings;
        MatchChoice choice;
        if (file > 0) {
            settings.poolMatches = setup.poolWeights[file - 1];
            choice = setup.choice;
        }
        const FittedCalibration fit = fitCalibration(fitted, setup.players, settings, choice);
        // The same path serves each file in turn, so the text has to be written before ParSource
        // is opened on it; the targets below are worked out from the text itself.
        writeWholeFile(path, fit.text);
        ParSource pars(path);
        const std::vector<ChaseState> states = chaseStates(judged, pars, table2002);
        // Appended, not assigned: the folds call this function once each and their states add up
        // in one vector. The slot for this file must already exist, which prepare sees to.
        split.states[file].insert(split.states[file].end(), states.begin(), states.end());
        const std::vector<VirtualInterruption> cases =
            virtualInterruptions(judged, TargetCalculator(fitted.format, fit.text), models);
        split.cases[file].cases.insert(split.cases[file].cases.end(), cases.begin(), cases.end());
    }
}

// Gives a split one slot per file, so study.files must be complete before the call. Call it once
// per split: the states are reset, but the cases are appended to.
void prepare(CompetitionSplit& split, const CompetitionStudy& study, std::string name)
{
    split.name = std::move(name);
    split.states.assign(study.files.size(), {});
    for (const std::string& file : study.files) {
        split.cases.push_back({file, {}});
    }
}

// All the states, then those of each group of wickets.
using WicketGroups = std::array<std::vector<const ChaseState*>, 1 + wicketGroups>;
// Each state goes in twice, once overall and once in its group: a side 4 down lands in groups[0]
// and groups[2]. The pointers refer into `states`, which must outlive the result and not be
// resized meanwhile.
WicketGroups byWicketGroup(const std::vector<ChaseState>& states)
{
    WicketGroups groups;
    for (const ChaseState& s : states) {
        groups[0].push_back(&s);
        groups[1 + wicketGroupOf(s.wicketsLost)].push_back(&s);
    }
    return groups;
}

// The on-par chance overall and by group of wickets, ± its error.
std::string onParRow(const std::string& file, const std::vector<ChaseState>& states)
{
    const WicketGroups groups = byWicketGroup(states);
    std::string row = "| " + file + " | " + std::to_string(states.size());
    char cell[64];
    for (const auto& group : groups) {
        const FairnessFigures f = fairness(group, false);
        std::snprintf(cell, sizeof cell, " | %.3f ± %.3f", f.onParChance, f.onParStdError);
        row += cell;
    }
    return row + " |\n";
}

// The mean |dP| of the three kinds together.
double meanAbsDp(const NamedCases& set)
{
    double sum = 0.0;
    for (const VirtualInterruption& c : set.cases) {
        sum += std::abs(c.dP());
    }
    // A set with no cases gives 0 instead of a division by zero. The result is a fraction; the
    // report multiplies it by 100 to show points.
    return set.cases.empty() ? 0.0 : sum / static_cast<double>(set.cases.size());
}

// Borrowed pointers in the order of the cases, valid only while `set` is alive and its cases are
// not resized.
std::vector<const VirtualInterruption*> pointers(const NamedCases& set)
{
    std::vector<const VirtualInterruption*> out;
    for (const VirtualInterruption& c : set.cases) {
        out.push_back(&c);
    }
    return out;
}

// Which win models judged the revised targets, and how well they and models
// of every match alike foretold the judged matches.
std::string judgeLine(const CompetitionSplit& split, double judgePool)
{
    // Averages one score over the parts, each weighted by its number of chases: 0.20 on 30 chases
    // and 0.10 on 10 give 0.175, not 0.15. With no chases at all it gives 0.
    auto mean = [](const std::vector<WinModelScores>& parts, double WinModelScores::*score) {
        double sum = 0.0;
        double chases = 0.0;
        for (const WinModelScores& part : parts) {
            sum += part.*score * part.chases;
            chases += part.chases;
        }
        return chases > 0.0 ? sum / chases : 0.0;
    };
    char judge[96] = "every match alike";
    // The same test as in judgePart, so the sentence names the models that really did the judging.
    if (judgePool >= 0.0) {
        std::snprintf(judge, sizeof judge, "the competition's matches, the rest as a pool of %g", judgePool);
    }
    char line[400];
    std::snprintf(
        line, sizeof line,
        "The revised targets are judged by win models fitted on %s. Brier score on the judged matches "
        "(start of the chase / chase under way / team-1's innings under way): these %.4f / %.4f / %.4f, "
        "every match alike %.4f / %.4f / %.4f.",
        judge, mean(split.judgeScores, &WinModelScores::start), mean(split.judgeScores, &WinModelScores::chase),
        mean(split.judgeScores, &WinModelScores::firstInnings), mean(split.everyMatchScores, &WinModelScores::start),
        mean(split.everyMatchScores, &WinModelScores::chase),
        mean(split.everyMatchScores, &WinModelScores::firstInnings));
    return line;
}

}  // namespace

// The mean distance from 0.5 of four chances, the overall one and those of the three wicket
// groups. The groups count alike however few states they hold: chances of 0.52, 0.50, 0.47 and
// 0.55 give (0.02 + 0 + 0.03 + 0.05) / 4 = 0.025. Lower is better, and chances too high and too
// low in different groups do not cancel out.
double onParDistance(const std::vector<ChaseState>& states, Format, Players)
{
    const WicketGroups groups = byWicketGroup(states);
    double sum = 0.0;
    for (const auto& group : groups) {
        sum += std::abs(fairness(group, false).onParChance - 0.5);
    }
    return sum / static_cast<double>(groups.size());
}

CompetitionStudy studyCompetition(const MatchData& all, const CompetitionStudySetup& setup,
                                  const ResourceTable2002& table2002)
{
    std::filesystem::create_directories(setup.scratch);
    CompetitionStudy study;
    study.format = all.format;
    study.poolWeights = setup.poolWeights;
    // The pooled file must come first: index 0 stands for it in judgePart, the verdict and the
    // report.
    study.files.push_back("pooled");
    for (const double weight : setup.poolWeights) {
        study.files.push_back(weightName(weight));
    }
    for (const Match& match : all.matches) {
        study.ownMatches += setup.choice.keeps(match) ? 1 : 0;
    }
    prepare(study.later, study,
            "the competition's matches from " + setup.cutoff + ", every file fitted on the matches before it");
    // A match on the cutoff date itself is judged, not fitted on. Other competitions' matches from
    // that date on are in neither set.
    judgePart(subset(all, [&](const Match& m) { return m.date < setup.cutoff; }),
              subset(all, [&](const Match& m) { return m.date >= setup.cutoff && setup.choice.keeps(m); }), setup,
              table2002, study.later);
    prepare(study.folds, study,
            std::to_string(setup.folds) + " folds of the competition's matches, each judged by files fitted on every "
                                          "other match");
    for (int fold = 0; fold < setup.folds; ++fold) {
        // Only the competition's own matches are ever held out; all other matches, later ones
        // included, stay in the fit of every fold.
        const auto held = [&](const Match& m) { return setup.choice.keeps(m) && foldOf(m.id, setup.folds) == fold; };
        judgePart(subset(all, [&](const Match& m) { return !held(m); }), subset(all, held), setup, table2002,
                  study.folds);
    }
    return study;
}

CompetitionVerdict competitionVerdict(const CompetitionStudy& study, Players players)
{
    CompetitionVerdict verdict;
    double bestScore = 0.0;
    for (std::size_t file = 1; file < study.files.size(); ++file) {
        bool better = true;
        double score = 0.0;
        // An own file has to pass both tests on both splits; one failure rules it out. With a
        // pooled distance of 0.040, its own must be 0.030 or less.
        for (const CompetitionSplit* split : {&study.later, &study.folds}) {
            const double own = onParDistance(split->states[file], study.format, players);
            const double pooled = onParDistance(split->states[0], study.format, players);
            // Nearer even by more than a hair: a competition of a few dozen
            // matches moves the figures by thousandths either way.
            better = better && own <= pooled - leastOnParGain;
            // The distances of the two splits are summed only to rank the files that pass.
            score += own;
            // The revised targets may not move team-2's chance further from
            // even than the pooled file's by more than chance allows.
            const AbsDpGap gap = absDpGap(pointers(split->cases[file]), pointers(split->cases[0]));
            better = better && gap.gap <= 2.0 * gap.stdError;
        }
        // The first file to pass is taken whatever its score, so bestScore starting at 0 does no
        // harm. The strict comparison keeps the earlier weight on a tie.
        if (better && (verdict.best < 0 || score < bestScore)) {
            // Stored as an index into poolWeights, one less than the file's index.
            verdict.best = static_cast<int>(file) - 1;
            bestScore = score;
        }
    }
    // Cut to six characters, a weight of 300 reads "300.00" here.
    verdict.reason = verdict.best >= 0
                         ? "the own file with pool " + std::to_string(study.poolWeights[verdict.best]).substr(0, 6) +
                               " has on-par chances nearer even than the pooled file's on the later seasons and on "
                               "the folds, and revised targets no further from even"
                         : "no own file has on-par chances nearer even than the pooled file's (by a point on "
                           "average) on both the later seasons and the folds with revised targets no further from "
                           "even: the pooled file serves this competition";
    return verdict;
}

std::string competitionMarkdown(const CompetitionStudy& study, const CompetitionStudySetup& setup,
                                const CompetitionVerdict& verdict)
{
    std::string text = "### " + setup.choice.describe() + ": " + oversName(study.format) + ", " +
                       std::to_string(study.ownMatches) + " matches of its own\n\n";
    for (const CompetitionSplit* split : {&study.later, &study.folds}) {
        text += "#### Judged on " + split->name +
                "\n\nOn-par chance of real chases (errors clustered by "
                "match):\n\n| file | states | overall | 0-2 down | 3-5 down | 6-9 down |\n| --- | ---: | ---: | ---: "
                "| ---: | ---: |\n";
        for (std::size_t file = 0; file < study.files.size(); ++file) {
            text += onParRow(study.files[file], split->states[file]);
        }
        char line[160];
        std::snprintf(line, sizeof line, "\nMean |dP| of the three kinds of revised target together: pooled %.2f",
                      100.0 * meanAbsDp(split->cases[0]));
        text += line;
        for (std::size_t file = 1; file < study.files.size(); ++file) {
            std::snprintf(line, sizeof line, ", %s %.2f", study.files[file].c_str(),
                          100.0 * meanAbsDp(split->cases[file]));
            text += line;
        }
        text += " (points).\n\n" + judgeLine(*split, setup.judgePool) + "\n\nRevised targets by kind:\n\n" +
                driftSummaryMarkdown(split->cases, study.format) + "\n";
        // Back from a weight's index to a file's; without a winner the pooled file, 0, is the one
        // shown in detail.
        const std::size_t shown = verdict.best >= 0 ? static_cast<std::size_t>(verdict.best) + 1 : 0;
        text += "By group, " + study.files[shown] + ":\n\n" +
                fairnessMarkdown(fairnessBreakdown(split->states[shown], study.format, setup.players)) + "\n" +
                "By season, " + study.files[shown] + ":\n\n" + byYearMarkdown(split->states[shown], 2008) + "\n";
        // When the pooled file is the one shown, its seasons are already printed above.
        if (shown != 0) {
            text += "By season, pooled:\n\n" + byYearMarkdown(split->states[0], 2008) + "\n";
        }
    }
    // The reason carries no full stop of its own; it is added here.
    text += "**Verdict:** " + verdict.reason + ".\n";
    return text;
}
