/*
 * Reduces matches to feature rows, fits one logistic model for each of three stages of a match,
 * and turns a match state back into a chance. The feature functions serve both the fitting and the
 * chance methods, so a change to their order or scaling changes both together, and an already
 * fitted model no longer fits them. rowsOf decides which matches and overs count; fitting, scoring
 * and the cross-validated report all draw on it. Weights affect fitting alone: held-out rows count
 * equally.
 */
#include "win_models.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

double quotaOf(Format format)
{
    return formatInfo(format).quotaBalls;
}

// Both inputs must be above zero for the logarithms. The second feature is 0 for a full quota and
// negative for a shortened chase: 60 balls of 120 give log 0.5, about -0.69. winModelCheckMarkdown
// relies on its position.
std::vector<double> startFeatures(double targetRuns, double balls, double quota)
{
    return {std::log(targetRuns), std::log(balls / quota)};
}

// needed, left, target and chaseBalls must be positive; callers settle finished chases first. With
// 60 needed off 60 balls, required is log 6, about 1.79. The squares and products let a model that
// is linear in its features bend, so that a wicket can cost more at one stage than at another.
std::vector<double> chaseFeatures(double needed, double left, int wickets, double target, double chaseBalls,
                                  double quota)
{
    const double required = std::log(needed * 6.0 / left);     // runs an over still needed
    const double level = std::log(target * 6.0 / chaseBalls);  // runs an over the target asked
    const double time = std::log(left / quota);
    const double w = wickets / 10.0;
    return {required,
            level,
            time,
            w,
            w * w,
            required * time,
            w * time,
            required * w,
            level * time,
            required * level,
            required * required,
            time * time};
}

std::vector<double> firstInningsFeatures(double runs, double balls, int wickets, double quota)
{
    // The added run keeps the logarithm finite for a side yet to score: 0 runs after 6 balls gives
    // log 1 = 0. balls must still be above zero.
    const double rate = std::log((runs + 1.0) * 6.0 / balls);
    const double used = balls / quota;
    const double w = wickets / 10.0;
    return {rate, used, w, w * w, rate * used, w * used, rate * w, used * used, rate * rate};
}

struct ModelRows {
    std::vector<LogisticRow> start;
    std::vector<LogisticRow> chase;
    std::vector<LogisticRow> firstInnings;
    int shortStarts = 0;
};

ModelRows rowsOf(const MatchData& data, const MatchWeight& weightOf = {})
{
    const FormatInfo& info = formatInfo(data.format);
    const double quota = info.quotaBalls;
    ModelRows rows;
    for (const Match& m : data.matches) {
        const double outcome = chaseOutcome(m);
        // Matches without a result, or without a target to take logarithms of, give no rows at
        // all.
        if (outcome < 0.0 || m.targetRuns <= 0 || m.targetBalls <= 0) {
            continue;
        }
        const double weight = weightOf ? weightOf(m) : 1.0;
        if (m.uninterrupted || m.chaseBeganShort) {
            rows.start.push_back({startFeatures(m.targetRuns, m.targetBalls, quota), outcome, weight});
            rows.shortStarts += m.chaseBeganShort ? 1 : 0;
        }
        // A chase that began short gives only its start row, because the rows below take the full
        // quota as the balls available.
        if (!m.uninterrupted) {
            continue;
        }
        // Stops one over short of the end, so balls always remain: in a T20, overs 1 to 19 leave
        // 114 down to 6. Starting at 1 keeps the first-innings rate from dividing by zero.
        for (int over = 1; over < info.overs; ++over) {
            const InningsAt chase = inningsAt(m.second, over);
            const int needed = m.targetRuns - chase.score;
            if (chase.goesOn && needed > 0 && chase.wicketsDown < 10) {
                rows.chase.push_back(
                    {chaseFeatures(needed, quota - 6.0 * over, chase.wicketsDown, m.targetRuns, quota, quota), outcome,
                     weight});
            }
            const InningsAt first = inningsAt(m.first, over);
            if (first.goesOn && first.wicketsDown < 10) {
                rows.firstInnings.push_back(
                    {firstInningsFeatures(first.score, 6.0 * over, first.wicketsDown, quota), outcome, weight});
            }
        }
    }
    return rows;
}

}  // namespace

int foldOf(const std::string& id, int folds)
{
    std::uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended into the hash. The result depends on
    // the id alone, so a match keeps its fold whatever the order of the data; folds must be
    // positive.
    for (const char c : id) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash % static_cast<std::uint32_t>(folds));
}

double chaseOutcome(const Match& match)
{
    if (match.tie) {
        return 0.5;
    }
    return match.secondWon < 0 ? -1.0 : match.secondWon;
}

double WinModels::startChance(double targetRuns, double balls) const
{
    return start.chance(startFeatures(targetRuns, balls, quotaOf(format)));
}

double WinModels::chaseChance(double runsNeeded, double ballsLeft, int wicketsLost, double targetRuns,
                              double chaseBalls) const
{
    // Decided chases are answered before any logarithm is taken. The order matters: a target
    // reached off the last ball has no runs needed and no balls left, and must give 1, not 0.
    if (runsNeeded <= 0.0) {
        return 1.0;
    }
    if (ballsLeft <= 0.0 || wicketsLost >= 10) {
        return 0.0;
    }
    return chase.chance(chaseFeatures(runsNeeded, ballsLeft, wicketsLost, targetRuns, chaseBalls, quotaOf(format)));
}

double WinModels::firstInningsChance(double runs, double balls, int wicketsLost) const
{
    return firstInnings.chance(firstInningsFeatures(runs, balls, wicketsLost, quotaOf(format)));
}

WinModels fitWinModels(const MatchData& data, const MatchWeight& weightOf)
{
    const ModelRows rows = rowsOf(data, weightOf);
    WinModels models;
    // The chance methods take the quota from this format, so it must match the data fitted.
    models.format = data.format;
    models.start = LogisticModel::fit(rows.start);
    models.chase = LogisticModel::fit(rows.chase);
    models.firstInnings = LogisticModel::fit(rows.firstInnings);
    models.startRows = static_cast<int>(rows.start.size());
    models.shortStartRows = rows.shortStarts;
    return models;
}

WinModelScores heldOutScores(const WinModels& models, const MatchData& held)
{
    const ModelRows rows = rowsOf(held);
    auto brier = [](const LogisticModel& model, const std::vector<LogisticRow>& judged) {
        std::vector<double> predicted, outcomes;
        for (const LogisticRow& r : judged) {
            predicted.push_back(model.chance(r.features));
            outcomes.push_back(r.outcome);
        }
        // 0.0 here can also mean that there were no rows to judge. When chases is 0, that holds
        // for all three scores.
        return judged.empty() ? 0.0 : reliability(predicted, outcomes).brier;
    };
    WinModelScores scores;
    scores.start = brier(models.start, rows.start);
    scores.chase = brier(models.chase, rows.chase);
    scores.firstInnings = brier(models.firstInnings, rows.firstInnings);
    scores.chases = static_cast<int>(rows.start.size());
    return scores;
}

std::string winModelCheckMarkdown(const MatchData& data, int folds)
{
    struct Pooled {
        std::vector<double> predicted, outcomes;
    };
    Pooled start, shortStart, chase, first;
    for (int fold = 0; fold < folds; ++fold) {
        // Each match is predicted by models that never saw it, and the predictions of all folds
        // are pooled before scoring. At least two folds are needed: with one, nothing is left to
        // fit on.
        const MatchData rest = subset(data, [&](const Match& m) { return foldOf(m.id, folds) != fold; });
        const MatchData held = subset(data, [&](const Match& m) { return foldOf(m.id, folds) == fold; });
        const WinModels models = fitWinModels(rest);
        const ModelRows rows = rowsOf(held);
        for (const LogisticRow& r : rows.start) {
            const double p = models.start.chance(r.features);
            start.predicted.push_back(p);
            start.outcomes.push_back(r.outcome);
            // Picks out shortened starts by the log share of the quota: 114 balls of 120 give
            // about -0.05, a full quota 0. The small margin absorbs rounding.
            if (r.features[1] < -1e-9) {
                shortStart.predicted.push_back(p);
                shortStart.outcomes.push_back(r.outcome);
            }
        }
        for (const LogisticRow& r : rows.chase) {
            chase.predicted.push_back(models.chase.chance(r.features));
            chase.outcomes.push_back(r.outcome);
        }
        for (const LogisticRow& r : rows.firstInnings) {
            first.predicted.push_back(models.firstInnings.chance(r.features));
            first.outcomes.push_back(r.outcome);
        }
    }
    std::string text = "| model | rows | Brier | Brier of the base rate | reliability: predicted / observed (rows) by "
                       "tenth of predicted chance |\n"
                       "| --- | ---: | ---: | ---: | --- |\n";
    auto line = [&text](const char* name, const Pooled& pooled) {
        const Reliability r = reliability(pooled.predicted, pooled.outcomes);
        // Holds the row's head or a single bin at a time, never the whole line, so the number of
        // bins does not affect its size.
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, "| %s | %d | %.4f | %.4f | ", name, r.rows, r.brier, r.baseBrier);
        text += buffer;
        for (std::size_t i = 0; i < r.bins.size(); ++i) {
            std::snprintf(buffer, sizeof buffer, "%s%.2f / %.2f (%d)", i == 0 ? "" : "; ", r.bins[i].predicted,
                          r.bins[i].observed, r.bins[i].rows);
            text += buffer;
        }
        text += " |\n";
    };
    line("start of a chase, all", start);
    line("start of a chase, began shortened", shortStart);
    line("chase under way (every over)", chase);
    line("team-1's innings under way (every over)", first);
    return text;
}
