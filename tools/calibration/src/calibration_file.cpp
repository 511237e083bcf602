#include "calibration_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

CalibrationOptions shippedOptions(Format format, Players players)
{
    // The elasticity: the largest of 0, 0.25, 0.35, 0.5, 0.7 with which every
    // band level is reached (0.5 is not, for 50 overs; 0.7 is not, for 20).
    CalibrationOptions options;
    options.wicketElasticity = format == Format::odi ? 0.35 : 0.5;
    // The progress exponent: where the chase model (fitted on every over of
    // the real chases) and the start model (fitted with the chases that began
    // shortened) leave the revised targets of every kind of interruption
    // closest to even; see docs/calibration.md for the trials.
    options.progressPower = format == Format::odi ? 0.56 : 0.68;
    // The chase's conditions: team-1's total shrunk toward the typical one,
    // revealed as the chase goes on (docs/calibration.md, "Fair at every
    // level of scoring"). With them the wicket weight and the quantile were
    // chosen again, so that the groups of wickets stay level too.
    // The bound on the conditions: the largest (in steps of 0.05 or so) with
    // which every state gets a target in the right direction: 1.3 for 50
    // overs (1.4 is not), 1.15 for 20 (1.22 is not). With it and the flat
    // start of the reveal, a faster reveal (6 for 50 overs, 8 for 20, was 3)
    // keeps the pars of low and high totals about as fair as before, and the
    // quantile was chosen again to keep the on-par chance near even
    // (docs/calibration.md, "Sane everywhere"). Faster still, states of the
    // first overs go the wrong way again.
    options.conditionsCeiling = format == Format::odi ? 1.3 : 1.15;
    options.revealPower = format == Format::odi ? 6.0 : 8.0;
    if (format == Format::odi) {
        options.levelShrink = 0.35;
        options.quantile = 0.45;
        options.wicketWeight = 0.25;
        options.weightPower = 1.5;
    } else {
        // Shrunk further above the typical total: the on-par chance of the
        // earlier and of the later seasons and the target after team-1's
        // innings is ended all asked for it there, while below it the later
        // seasons asked for less.
        options.levelShrink = 0.45;
        options.levelShrinkAbove = 0.3;
        // A lower progress exponent for low T20 totals and a higher one for
        // high totals: it takes the tilt by level out of the target after
        // team-1's innings is ended, and keeps the chase cut and the overs
        // lost between the innings within 2 percentage points in every group
        // of total (for 50 overs it moves the overs lost between the innings
        // after low totals too far, and is left at 0).
        options.progressLevel = 0.2;
        options.quantile = 0.52;
        options.wicketWeight = 0.2;
        options.weightPower = 2.0;
    }
    if (players == Players::women) {
        // The women's files keep the men's form of the curves with their own
        // typical total (the model's own median, about 220 and 130 runs) and
        // their own quantile, chosen on the women's chases before the
        // cut-off and checked on the later ones.
        if (format == Format::odi) {
            options.quantile = 0.44;
            // A women's 50-over chase cut to a few of its overs left keeps
            // less of the runs to come than one exponent says, and one cut
            // to most of them keeps more: the exponent along the innings,
            // from `karvo_calibrate shape --players women` (the chase cut's
            // mean |dP| 3.6 on the ten folds, from 4.1 with one exponent).
            options.progressShape = {0.74, 0.74, 0.72, 0.62, 0.58, 0.56, 0.56, 0.52, 0.48};
        } else {
            // A women's 20-over innings cut short keeps less of its runs than
            // a men's: the progress exponent 0.8 (men's 0.68) leaves the
            // overs lost between the innings and team-1's innings ended as
            // even as the 2002 table or more so. It does not follow the
            // level: following it (0.1) tilted the overs lost between the
            // innings by total, 0.7 points each way, and at 0.2 a few states
            // of the first over with many wickets down got a higher target
            // with one more wicket down.
            options.quantile = 0.55;
            options.progressPower = 0.8;
            options.progressLevel = 0.0;
        }
    }
    return options;
}

CalibrationSet buildCalibration(const ScoringModel& fitted, Format format, const CalibrationOptions& options)
{
    ScoringModel model = fitted;
    model.wicketElasticity = options.wicketElasticity;
    const FormatInfo& info = formatInfo(format);
    const int quota = info.quotaBalls;
    CalibrationSet set;
    set.format = format;
    set.quantile = options.quantile;
    set.progressAtFull = format == Format::odi ? 100.0 : options.t20ProgressAtFull;
    const double typicalTotal = options.typicalTotal > 0.0
                                    ? options.typicalTotal
                                    : furtherRuns(model, levelFor(model, 1.0), 0.5).even[quota][0];
    set.typicalTotal = typicalTotal;

    for (int b = 0; b < calibrationBands; ++b) {
        Band& band = set.bands[b];
        band.level = bandLevels[b];
        band.totalRuns = band.level * set.progressAtFull / 100.0;
        // The band's level: the model whose full innings has median total
        // totalRuns, so that team-1's total T picks the band of sides that
        // make T as often as not.
        // The last band (1800) lies far beyond the data: carried that far,
        // the power law would have sides bowled out within a few overs and
        // the curves would level off for half the innings. There the hazard
        // is held at band 5's and the extra runs come from the rate alone;
        // as the curves are ratios of runs, band 6 then has band 5's shape.
        const double hazardCap = b == calibrationBands - 1 ? set.bands[b - 1].model.hazardFactor : 1e300;
        band.model = levelForTotal(model, band.totalRuns, 0.5, hazardCap);
        const double full = furtherRuns(model, band.model, 0.5).even[quota][0];
        // The conditions of the chase: team-1's total shrunk toward the
        // typical one. At a shrink of 1 they are the band's own level.
        const double shrink = band.totalRuns > typicalTotal && options.levelShrinkAbove >= 0.0
                                  ? options.levelShrinkAbove
                                  : options.levelShrink;
        band.chaseTotal = typicalTotal + shrink * (band.totalRuns - typicalTotal);
        if (options.conditionsCeiling > 0.0) {
            band.chaseTotal = std::min(band.chaseTotal, band.totalRuns * options.conditionsCeiling);
        }
        if (shrink == 1.0) {
            band.chase = band.model;
        } else {
            const double chaseCap = b == calibrationBands - 1 ? set.bands[b - 1].chase.hazardFactor : 1e300;
            band.chase = levelForTotal(model, band.chaseTotal, 0.5, chaseCap);
        }
        // Further runs that the side batting second makes with chance
        // 1 - quantile in those conditions: the even-chance par is the
        // band's total less these.
        const FurtherRuns runs = furtherRuns(model, band.chase, options.quantile);
        // The full innings those further runs begin with: every par is 0 at
        // the start of a chase, whatever the quantile.
        const double chaseFull = runs.even[quota][0];

        // Wickets typically lost with n balls left, from the model in the
        // conditions of the chase.
        std::vector<double> typicalLost(static_cast<std::size_t>(quota) + 1, 0.0);
        {
            std::array<double, wicketStates + 1> chance{};
            chance[0] = 1.0;
            for (int n = quota; n >= 1; --n) {
                double lost = 0.0;
                double alive = 0.0;
                for (int w = 0; w < wicketStates; ++w) {
                    lost += w * chance[w];
                    alive += chance[w];
                }
                typicalLost[n] = alive > 0.0 ? lost / alive : 0.0;
                std::array<double, wicketStates + 1> next{};
                next[wicketStates] = chance[wicketStates];
                for (int w = 0; w < wicketStates; ++w) {
                    const double h = std::min(model.rates[n][w].hazard * band.chase.hazardFactor, 0.9);
                    next[w] += chance[w] * (1.0 - h);
                    next[w + 1] += chance[w] * h;
                }
                chance = next;
            }
            typicalLost[0] = typicalLost[1];
        }
        auto chaseRuns = [&](double left, int w) {
            const double own = evenAt(runs, left, w);
            // The weight grows from its value at the start to 1 at the end.
            const double used = 1.0 - left / quota;
            const double start =
                options.tailWeight >= 0.0 && w >= options.tailFrom ? options.tailWeight : options.wicketWeight;
            const double weight = start + (1.0 - start) * std::pow(used, options.weightPower);
            if (weight >= 1.0 || own <= 0.0) {
                return own;
            }
            const int n = std::clamp(static_cast<int>(std::lround(left)), 0, quota);
            const double typical = typicalLost[n];
            const int lowW = std::min(static_cast<int>(typical), wicketStates - 2);
            const double f = typical - lowW;
            const double mid = (1.0 - f) * evenAt(runs, left, lowW) + f * evenAt(runs, left, lowW + 1);
            if (mid <= 0.0) {
                return own;
            }
            return std::pow(own, weight) * std::pow(mid, 1.0 - weight);
        };

        // Wicket par: p percent of the innings gone with w wickets lost, the
        // par is the total less what a side there makes as often as not.
        // Every par starts at 0, so at the start the runs to come are on the
        // scale of the band's total; as the chase goes on they move to the
        // scale of the conditions: the factor is (band total / conditions
        // total) raised to (1 - u)^r (1 + r u), u the share of the innings
        // gone and r the reveal power. The move starts flat: a factor that
        // moved at once would put the pars of the first overs of a low total
        // near 0 and those of a high one far above, so that the level of
        // scoring, not the state of the innings, would decide what the first
        // overs of team-1's interrupted innings are worth.
        const double scaleGap = full / chaseFull;
        for (int w = 0; w < wicketStates; ++w) {
            for (int p = 1; p <= 100; ++p) {
                const double left = quota * (100.0 - p) / 100.0;
                const double used = 1.0 - left / quota;
                const double hidden = std::pow(1.0 - used, options.revealPower) * (1.0 + options.revealPower * used);
                const double scale = std::pow(scaleGap, hidden);
                band.wickets[w][p] = std::clamp(100.0 * (1.0 - chaseRuns(left, w) * scale / full), 0.0, 100.0);
            }
            band.wickets[w][100] = 100.0;
        }
        // Monotone in percent and in wickets.
        for (int w = 0; w < wicketStates; ++w) {
            for (int p = 1; p <= 100; ++p) {
                band.wickets[w][p] = std::max(band.wickets[w][p], band.wickets[w][p - 1]);
                if (w > 0) {
                    band.wickets[w][p] = std::max(band.wickets[w][p], band.wickets[w - 1][p]);
                }
            }
        }
    }
    fillProgress(set, options);
    return set;
}

// Progress: the share of a full innings' runs that a fresh innings of 3p
// balls is worth, as a power of its share of the balls. The exponent is
// fitted to outcomes: with it, a chase shortened before it began, or cut
// short at a stoppage, leaves team-2's chance of winning as it was
// (docs/calibration.md). The model's own runs of a fresh innings are not used
// here: the median of a full innings is pulled down by the chance of being
// bowled out, and the tail of a long innings is not a fresh short one, so
// they overstate what a short innings is worth. Past a T20 innings (40
// percent) the curve runs straight on to 100 at 100; the programs never read
// it there, but it stays a valid rising curve.
void fillProgress(CalibrationSet& set, const CalibrationOptions& options)
{
    const double fullPercent = formatInfo(set.format).quotaBalls * 100.0 / referenceInningsBalls;  // 100 or 40
    const bool shaped = std::any_of(options.progressShape.begin(), options.progressShape.end(),
                                    [](double exponent) { return exponent != 0.0; });
    // The exponent at a share x of the innings, before the level's term.
    const auto exponentAt = [&](double x) {
        if (!shaped) {
            return options.progressPower;
        }
        const double at = std::clamp(x * 10.0 - 1.0, 0.0, progressShapePoints - 1.0);
        const int lower = std::min(static_cast<int>(at), progressShapePoints - 2);
        const double f = at - lower;
        return options.progressShape[static_cast<std::size_t>(lower)] * (1.0 - f) +
               options.progressShape[static_cast<std::size_t>(lower) + 1] * f;
    };
    for (Band& band : set.bands) {
        // The exponent may follow the level of the band: a lower one keeps
        // more of the target for the balls to come.
        const double levelTerm = options.progressLevel * std::log(band.totalRuns / set.typicalTotal);
        band.progress[0] = 0.0;
        for (int p = 1; p <= 100; ++p) {
            const double x = p / fullPercent;
            const double power = std::clamp(exponentAt(x) + levelTerm, leastProgressPower, mostProgressPower);
            band.progress[p] = p <= fullPercent ? set.progressAtFull * std::pow(x, power)
                                                : set.progressAtFull + (100.0 - set.progressAtFull) *
                                                                           (p - fullPercent) / (100.0 - fullPercent);
            band.progress[p] = std::max(band.progress[p], band.progress[p - 1]);
        }
        band.progress[100] = 100.0;
    }
}

std::string formatValue(double value)
{
    const long long scaled = std::llround(value * 10000.0);
    const long long whole = std::llabs(scaled) / 10000;
    const long long fraction = std::llabs(scaled) % 10000;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%04lld", scaled < 0 ? "-" : "", whole, fraction);
    return buffer;
}

std::string calibrationText(const CalibrationSet& set)
{
    std::string text;
    text.reserve(600 * 100);
    for (const Band& band : set.bands) {
        for (int p = 1; p <= 100; ++p) {
            std::string line;
            auto append = [&line](double value) {
                char field[32];
                std::snprintf(field, sizeof field, line.empty() ? "%8s" : " %8s", formatValue(value).c_str());
                line += field;
            };
            append(band.progress[p]);
            for (int w = 0; w < wicketStates; ++w) {
                append(band.wickets[w][p]);
            }
            text += line;
            text += '\n';
        }
    }
    return text;
}
