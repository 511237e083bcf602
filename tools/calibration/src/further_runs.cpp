/*
 * Builds the distribution of runs still to come by recursion on the balls left: the row for n
 * balls follows from the rows for n - 1 balls with the same wickets and with one more down. The
 * hazard factor acts inside the recursion, while the run factor only scales the finished quantile
 * and mean. levelForTotal inverts this by bisection and builds a whole table at each step, which
 * makes it by far the dearest call here. evenAt only reads a finished table.
 */
#include "further_runs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int maxUnits = 1400;  // further runs are tallied up to this; beyond is lumped

// Runs that a side reaches with chance 1 - q, treating the chance at each
// whole run as spread evenly over the run's unit interval.
double quantileOf(const std::vector<double>& dist, double q)
{
    double below = 0.0;
    for (std::size_t x = 0; x < dist.size(); ++x) {
        const double p = dist[x];
        if (below + p >= q && p > 0.0) {
            // With chances 0.2, 0.5 and 0.3 for 0, 1 and 2 runs and q = 0.5, the loop stops at x =
            // 1 with 0.2 below, giving 1 - 0.5 + 0.3 / 0.5 = 1.1.
            return static_cast<double>(x) - 0.5 + (q - below) / p;
        }
        below += p;
    }
    // Reached when rounding or trimmed tails leave the chances summing to less than q.
    return static_cast<double>(dist.size()) - 0.5;
}

}  // namespace

Level levelFor(const ScoringModel& model, double runFactor, double hazardCap)
{
    // A run factor of 4 with an elasticity of 0.5 gives a hazard factor of 2, unless the cap is
    // lower.
    return {runFactor, std::min(std::pow(runFactor, model.wicketElasticity), hazardCap)};
}

FurtherRuns furtherRuns(const ScoringModel& model, const Level& level, double quantile)
{
    const int quota = model.quotaBalls;
    FurtherRuns out;
    out.quotaBalls = quota;
    out.quantile = quantile;
    // Row 0 is not written again and stays at zero: no balls, no further runs.
    out.even.assign(static_cast<std::size_t>(quota) + 1, {});
    out.mean.assign(static_cast<std::size_t>(quota) + 1, {});

    using Dist = std::vector<double>;
    // previous[w]: further runs with one ball fewer; index 10 = all out.
    std::vector<Dist> previous(wicketStates + 1, Dist(maxUnits, 0.0));
    for (Dist& d : previous) {
        d[0] = 1.0;
    }
    std::vector<Dist> current = previous;
    std::vector<double> previousMean(wicketStates + 1, 0.0);
    std::vector<double> currentMean(wicketStates + 1, 0.0);
    std::vector<std::size_t> reach(wicketStates + 1, 1);  // highest index with mass + 1
    std::vector<std::size_t> newReaches(wicketStates + 1, 1);
    Dist mix(maxUnits, 0.0);

    for (int n = 1; n <= quota; ++n) {
        for (int w = 0; w < wicketStates; ++w) {
            const StateRates& rates = model.rates[n][w];
            // Held at 0.9 so that a large hazard factor cannot push the chance of a wicket past 1:
            // 0.05 times 30 would be 1.5.
            const double h = std::min(rates.hazard * level.hazardFactor, 0.9);
            const std::size_t span = std::max(reach[w], reach[w + 1]);
            for (std::size_t x = 0; x < span; ++x) {
                // The ball either leaves w down or takes a wicket; its own runs are added after
                // this, with the same shape in both cases.
                mix[x] = (1.0 - h) * previous[w][x] + h * previous[w + 1][x];
            }
            Dist& target = current[w];
            const std::size_t newReach = std::min<std::size_t>(span + runValues - 1, maxUnits);
            // After the swap this buffer still holds the distribution of two balls ago.
            std::fill(target.begin(), target.end(), 0.0);
            for (std::size_t x = 0; x < span; ++x) {
                const double m = mix[x];
                if (m == 0.0) {
                    continue;
                }
                for (int r = 0; r < runValues; ++r) {
                    // Runs past the end gather in the last cell, so their chance is not lost.
                    const std::size_t to = std::min<std::size_t>(x + static_cast<std::size_t>(r), maxUnits - 1);
                    target[to] += m * rates.runShape[r];
                }
            }
            std::size_t last = newReach;
            // Trimming the negligible tail keeps the next ball's span, and so the running time,
            // small.
            while (last > 1 && target[last - 1] < 1e-15) {
                --last;
            }
            newReaches[w] = last;
            double shapeMean = 0.0;
            for (int r = 0; r < runValues; ++r) {
                shapeMean += r * rates.runShape[r];
            }
            // The mean has its own recursion, so the lumping at maxUnits does not touch it.
            currentMean[w] = shapeMean + (1.0 - h) * previousMean[w] + h * previousMean[w + 1];
            out.even[n][w] = level.runFactor * quantileOf(target, quantile);
            out.mean[n][w] = level.runFactor * currentMean[w];
        }
        for (int w = 0; w < wicketStates; ++w) {
            reach[w] = newReaches[w];
        }
        std::swap(previous, current);
        std::swap(previousMean, currentMean);
        // The all-out state stays at zero further runs in both buffers.
    }
    return out;
}

double evenAt(const FurtherRuns& runs, double ballsLeft, int wicketsLost)
{
    if (ballsLeft <= 0.0) {
        return 0.0;
    }
    const double clamped = std::min(ballsLeft, static_cast<double>(runs.quotaBalls));
    // At 90.5 balls this takes half of row 90 and half of row 91; at the full quota both rows are
    // the last one and the fraction is 0.
    const int lower = static_cast<int>(std::floor(clamped));
    const int upper = std::min(lower + 1, runs.quotaBalls);
    const double fraction = clamped - lower;
    const double a = lower == 0 ? 0.0 : runs.even[lower][wicketsLost];
    const double b = runs.even[upper][wicketsLost];
    return a + (b - a) * fraction;
}

Level levelForTotal(const ScoringModel& model, double total, double quantile, double hazardCap)
{
    // Full-innings even total rises with the run factor: bisect on its log.
    double lo = std::log(0.02);
    double hi = std::log(30.0);
    // 32 halvings shrink the log range of about 7.3 to under 2e-9. A total outside the range ends
    // at the nearer bound.
    for (int i = 0; i < 32; ++i) {
        const double mid = 0.5 * (lo + hi);
        const Level level = levelFor(model, std::exp(mid), hazardCap);
        const FurtherRuns runs = furtherRuns(model, level, quantile);
        if (runs.even[model.quotaBalls][0] < total) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return levelFor(model, std::exp(0.5 * (lo + hi)), hazardCap);
}
