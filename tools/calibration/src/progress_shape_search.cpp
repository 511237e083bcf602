/*
 * Searches for the progress exponents that score best on virtual interruptions of real matches,
 * then reports the result as Markdown. The matches are split once into judged parts with their win
 * models. After that, each candidate shape rewrites the progress columns of one shared calibration
 * set, the set is turned into text, and the revised targets computed from that text are reduced to
 * one score. Because the set is shared, a shape has to be written into it before any figures are
 * taken. The 2002 table's curves go through the same steps, so both sides of each ratio come from
 * the same arithmetic.
 */
#include "progress_shape_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "reference_calibration.h"
#include "scoring_model.h"
#include "win_models.h"

// Sums dP and |dP| by kind, then divides by the number of cases of that kind. Swings of +0.03 and
// -0.01 give a mean dP of 0.01 but a mean |dP| of 0.02, so opposite errors cancel only in the
// first figure. A kind with no cases keeps zeros instead of dividing by zero.
KindFigures kindFigures(const std::vector<VirtualInterruption>& cases)
{
    KindFigures figures;
    std::array<int, interruptionKinds> counts{};
    for (const VirtualInterruption& c : cases) {
        const auto k = static_cast<std::size_t>(c.kind);
        figures.meanDp[k] += c.dP();
        figures.meanAbsDp[k] += std::abs(c.dP());
        ++counts[k];
    }
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] > 0) {
            figures.meanDp[k] /= counts[k];
            figures.meanAbsDp[k] /= counts[k];
        }
    }
    return figures;
}

// Lower is better. With ratios 0.9, 1.1 and 1.0 the first two terms give 1.1 + 0.1 * 1.0 = 1.2. A
// kind leaning 0.03 is 0.01 over the allowance and adds 0.1. One inner exponent standing 0.1 above
// its neighbours makes two steps and adds 0.02, for 1.32 in all.
double shapeScore(const KindFigures& ours, const KindFigures& table2002,
                  const std::array<double, progressShapePoints>& shape)
{
    constexpr double leanAllowed = 0.02;
    constexpr double leanPenalty = 10.0;  // per share beyond it: 0.1 for each point
    double worst = 0.0;
    double sum = 0.0;
    double lean = 0.0;
    for (std::size_t k = 0; k < ours.meanAbsDp.size(); ++k) {
        // The floor keeps the division finite when the table's figure is zero; a kind without
        // cases on either side then gives ratio 0.
        const double ratio = ours.meanAbsDp[k] / std::max(table2002.meanAbsDp[k], 1e-9);
        worst = std::max(worst, ratio);
        sum += ratio;
        lean += std::max(0.0, std::abs(ours.meanDp[k]) - leanAllowed);
    }
    double roughness = 0.0;
    for (std::size_t i = 1; i < shape.size(); ++i) {
        roughness += (shape[i] - shape[i - 1]) * (shape[i] - shape[i - 1]);
    }
    return worst + 0.1 * sum / static_cast<double>(interruptionKinds) + leanPenalty * lean + roughness;
}

namespace {

// Each part of the matches judged, with the win models fitted on the rest.
struct JudgedPart {
    MatchData held;
    WinModels models;
};

// The calculator is built once from the text and serves every part, while each part's cases are
// judged with that part's own win models.
std::vector<VirtualInterruption> casesOf(const std::vector<JudgedPart>& parts, Format format,
                                         const std::string& calibrationText)
{
    const TargetCalculator calculator(format, calibrationText);
    std::vector<VirtualInterruption> cases;
    for (const JudgedPart& part : parts) {
        const std::vector<VirtualInterruption> some = virtualInterruptions(part.held, calculator, part.models);
        cases.insert(cases.end(), some.begin(), some.end());
    }
    return cases;
}

// A curve the programs can read: rising strictly wherever they read it.
bool risesStrictly(const CalibrationSet& set)
{
    // Progress is indexed by percent of the reference innings, so a shorter format reads only the
    // first part of the curve: with 300 reference balls, a quota of 120 stops at 40.
    const int fullPercent = static_cast<int>(formatInfo(set.format).quotaBalls * 100 / referenceInningsBalls);
    for (const Band& band : set.bands) {
        for (int p = 1; p <= fullPercent; ++p) {
            // Written as a negated comparison so that a NaN is rejected too.
            if (!(band.progress[p] > band.progress[p - 1])) {
                return false;
            }
        }
    }
    return true;
}

std::string shapeSetting(const std::array<double, progressShapePoints>& shape)
{
    std::string text = "shape=";
    for (std::size_t i = 0; i < shape.size(); ++i) {
        char value[16];
        std::snprintf(value, sizeof value, "%s%.2f", i == 0 ? "" : "/", shape[i]);
        text += value;
    }
    return text;
}

std::string figuresRow(const std::string& name, const KindFigures& f)
{
    std::string row = "| " + name + " |";
    for (std::size_t k = 0; k < f.meanDp.size(); ++k) {
        char cell[48];
        // Shares are printed as percentage points: 0.0123 becomes +1.23. The sign is kept on the
        // mean because it shows which way a kind leans.
        std::snprintf(cell, sizeof cell, " %+.2f / %.2f |", 100.0 * f.meanDp[k], 100.0 * f.meanAbsDp[k]);
        row += cell;
    }
    return row + "\n";
}

std::string figuresTable(Format format, const std::vector<std::pair<std::string, KindFigures>>& rows)
{
    std::string text = "| curves |";
    for (int k = 0; k < interruptionKinds; ++k) {
        text += std::string(" ") + kindName(static_cast<InterruptionKind>(k), format) + ": mean dP / mean abs dP |";
    }
    // This rule has one column for the name and three for figures, so it must change together with
    // interruptionKinds.
    text += "\n| --- | ---: | ---: | ---: |\n";
    for (const auto& [name, figures] : rows) {
        text += figuresRow(name, figures);
    }
    return text;
}

}  // namespace

ShapeSearchReport searchProgressShape(const MatchData& data, Format format, const CalibrationOptions& base,
                                      const std::string& cutoff, int folds, const ResourceTable2002& table2002)
{
    // Each tenth of the matches judged by win models fitted on the others.
    std::vector<JudgedPart> parts;
    for (int fold = 0; fold < folds; ++fold) {
        // This condition and the one for the held matches are complements, so no match is judged
        // by models that were fitted on it.
        const MatchData rest = subset(data, [&](const Match& m) { return foldOf(m.id, folds) != fold; });
        parts.push_back(
            {subset(data, [&](const Match& m) { return foldOf(m.id, folds) == fold; }), fitWinModels(rest)});
    }
    // The later seasons judged by win models fitted on the matches before them.
    const MatchData before = subset(data, [&](const Match& m) { return m.date < cutoff; });
    const std::vector<JudgedPart> later{
        {subset(data, [&](const Match& m) { return m.date >= cutoff; }), fitWinModels(before)}};

    // The wicket curves stay those of the settings given; only the progress
    // columns change from one shape to the next.
    CalibrationSet set = buildCalibration(fitScoringModel(data, base.halfLifeYears), format, base);
    CalibrationOptions options = base;
    // The set's progress columns made with `shape`; false when a curve
    // would not rise strictly.
    const auto shapeTo = [&](const std::array<double, progressShapePoints>& shape) {
        // Overwrites the shared set even when the shape is then refused, so the set holds the last
        // shape tried, not the best one.
        options.progressShape = shape;
        fillProgress(set, options);
        return risesStrictly(set);
    };
    // Reads whatever shape the set holds at the time of the call.
    const auto figuresOn = [&](const std::vector<JudgedPart>& judged) {
        return kindFigures(casesOf(judged, format, calibrationText(set)));
    };
    const std::string text2002 = table2002CalibrationText(table2002, format);
    // Needed only once, since neither the table nor the judged parts change during the search.
    const KindFigures reference = kindFigures(casesOf(parts, format, text2002));

    // Coordinate search from the single exponent: each round tries every
    // exponent one step up and one step down, and takes the best move while
    // one improves the score; then the step is halved.
    std::array<double, progressShapePoints> shape{};
    shape.fill(base.progressPower);
    const std::array<double, progressShapePoints> single = shape;
    shapeTo(shape);
    double best = shapeScore(figuresOn(parts), reference, shape);
    for (const double step : {0.08, 0.04, 0.02}) {
        // Ends because each accepted move lowers the score by more than 1e-12 and the exponents
        // are bounded.
        for (bool moved = true; moved;) {
            moved = false;
            // Candidates all start from `shape`, which stays fixed during the round, so a round
            // changes at most one exponent by one step.
            std::array<double, progressShapePoints> bestShape = shape;
            for (std::size_t i = 0; i < shape.size(); ++i) {
                for (const double move : {-step, step}) {
                    std::array<double, progressShapePoints> tried = shape;
                    // Rounded so that the shape printed is the shape measured.
                    tried[i] = std::round((tried[i] + move) * 100.0) / 100.0;
                    if (tried[i] < leastProgressPower || tried[i] > mostProgressPower) {
                        continue;
                    }
                    if (!shapeTo(tried)) {
                        continue;
                    }
                    const double score = shapeScore(figuresOn(parts), reference, tried);
                    // `best` falls within the round as well, so the last candidate accepted is the
                    // round's lowest; the margin stops rounding noise from counting as progress.
                    if (score < best - 1e-12) {
                        best = score;
                        bestShape = tried;
                        moved = true;
                    }
                }
            }
            shape = bestShape;
        }
    }

    ShapeSearchReport report;
    report.shape = shape;
    char heading[160];
    std::snprintf(heading, sizeof heading, "### %s: %s (score %.3f)\n\n", oversName(format).c_str(),
                  shapeSetting(shape).c_str(), best);
    report.text = heading;
    report.text += std::to_string(folds) +
                   " folds by match, each judged by win models fitted on the others (the search's own):\n\n";
    // The set still holds the last candidate, so each shape is written again before its figures
    // are taken, and both single-exponent figures must be taken before the found shape replaces
    // it.
    shapeTo(single);
    const KindFigures singleEarlier = figuresOn(parts);
    const KindFigures singleLater = figuresOn(later);
    shapeTo(shape);
    report.text += figuresTable(
        format, {{"one exponent", singleEarlier}, {"shape", figuresOn(parts)}, {"2002 table's curves", reference}});
    report.text +=
        "\nMatches from " + cutoff + " on (in the search too), judged by win models fitted on the earlier ones:\n\n";
    report.text += figuresTable(format, {{"one exponent", singleLater},
                                         {"shape", figuresOn(later)},
                                         {"2002 table's curves", kindFigures(casesOf(later, format, text2002))}});
    return report;
}
