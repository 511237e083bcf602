#include "scoring_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

// Smoothing constants. Bandwidths are in balls (the sd of a Gaussian kernel).
constexpr double baseBandwidth = 4.0;    // the ball-by-ball profile common to all w
constexpr double localBandwidth = 10.0;  // the correction for each w
constexpr double runsPrior = 60.0;       // runs of prior weight on the additive model
constexpr double wicketsPrior = 4.0;     // wickets of prior weight on the additive model
constexpr int phases = 10;               // bands of balls left for the run shape
constexpr double minStratumWickets = 20.0;
constexpr int odiTargetBin = 20;  // runs of target per group of chases
constexpr int t20TargetBin = 10;
constexpr double inningsRunsPrior = 30.0;    // runs of prior weight on a side's factor 1
constexpr double inningsWicketsPrior = 3.0;  // wickets of prior weight on it
// The proportional fits run a fixed number of sweeps, so that every run gives
// the same bytes. A fit whose last sweep still moved a fitted log-rate or
// log-factor by more than settledWithin has not converged: that is said on
// standard error (on the match data both fits settle well within it; a small
// data set weighted by recency may not).
constexpr int additiveFitSweeps = 200;
constexpr int inningsFactorSweeps = 60;
constexpr double settledWithin = 1e-4;

// Warns when a fit's last sweep still moved a figure by `lastChange`.
void checkSettled(double lastChange, const char* fit)
{
    if (!(lastChange <= settledWithin)) {
        std::fprintf(stderr,
                     "karvo_calibrate: warning: %s did not converge; its last sweep still moved a figure by %g\n", fit,
                     lastChange);
    }
}

using Grid = std::vector<std::array<double, wicketStates>>;

double gaussian(double distance, double bandwidth)
{
    const double z = distance / bandwidth;
    return std::exp(-0.5 * z * z);
}

// Weighted pool-adjacent-violators: the closest non-decreasing sequence.
std::vector<double> isotonicIncreasing(const std::vector<double>& values, const std::vector<double>& weights)
{
    struct Block {
        double sum;
        double weight;
        int count;
    };
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < values.size(); ++i) {
        blocks.push_back({values[i] * weights[i], weights[i], 1});
        while (blocks.size() > 1) {
            const Block& last = blocks.back();
            const Block& before = blocks[blocks.size() - 2];
            if (before.sum / before.weight <= last.sum / last.weight) {
                break;
            }
            Block merged{before.sum + last.sum, before.weight + last.weight, before.count + last.count};
            blocks.pop_back();
            blocks.back() = merged;
        }
    }
    std::vector<double> out;
    for (const Block& block : blocks) {
        out.insert(out.end(), static_cast<std::size_t>(block.count), block.sum / block.weight);
    }
    return out;
}

// Poisson log-linear additive fit exp(a[n] + b[w]) of `observed` over
// `exposure` by iterative proportional fitting, with a[n] then smoothed in n.
Grid additiveFit(const Grid& observed, const Grid& exposure, int quota)
{
    std::vector<double> a(static_cast<std::size_t>(quota) + 1, 0.0);
    std::array<double, wicketStates> b{};
    double totalObserved = 0.0;
    double totalExposure = 0.0;
    for (int n = 1; n <= quota; ++n) {
        for (int w = 0; w < wicketStates; ++w) {
            totalObserved += observed[n][w];
            totalExposure += exposure[n][w];
        }
    }
    const double overall = std::log(totalObserved / totalExposure);
    std::fill(a.begin(), a.end(), overall);
    double lastChange = 0.0;
    for (int iteration = 0; iteration < additiveFitSweeps; ++iteration) {
        lastChange = 0.0;
        for (int w = 0; w < wicketStates; ++w) {
            double o = 0.0;
            double e = 0.0;
            for (int n = 1; n <= quota; ++n) {
                o += observed[n][w];
                e += exposure[n][w] * std::exp(a[n]);
            }
            // A light prior keeps a state with almost no data near the rest.
            const double updated = std::log((o + 1.0) / (e + 1.0 / std::exp(b[w])));
            lastChange = std::max(lastChange, std::fabs(updated - b[w]));
            b[w] = updated;
        }
        for (int n = 1; n <= quota; ++n) {
            double o = 0.0;
            double e = 0.0;
            for (int w = 0; w < wicketStates; ++w) {
                o += observed[n][w];
                e += exposure[n][w] * std::exp(b[w]);
            }
            const double updated = e > 0.0 && o > 0.0 ? std::log(o / e) : overall;
            lastChange = std::max(lastChange, std::fabs(updated - a[n]));
            a[n] = updated;
        }
    }
    checkSettled(lastChange, "the additive rate fit");
    // Smooth a[n], weighting each ball by its exposure.
    std::vector<double> smooth(a.size(), overall);
    for (int n = 1; n <= quota; ++n) {
        double sum = 0.0;
        double weight = 0.0;
        for (int k = 1; k <= quota; ++k) {
            double e = 0.0;
            for (int w = 0; w < wicketStates; ++w) {
                e += exposure[k][w];
            }
            const double kw = gaussian(n - k, baseBandwidth) * (e + 1e-9);
            sum += kw * a[k];
            weight += kw;
        }
        smooth[n] = sum / weight;
    }
    Grid fit(static_cast<std::size_t>(quota) + 1);
    for (int n = 1; n <= quota; ++n) {
        for (int w = 0; w < wicketStates; ++w) {
            fit[n][w] = std::exp(smooth[n] + b[w]);
        }
    }
    return fit;
}

// The additive fit corrected, for each w, by the kernel-smoothed ratio of
// observed to expected, shrunk toward 1 by `prior` units of observation.
Grid locallyCorrected(const Grid& observed, const Grid& exposure, const Grid& base, int quota, double prior)
{
    Grid out(static_cast<std::size_t>(quota) + 1);
    for (int w = 0; w < wicketStates; ++w) {
        for (int n = 1; n <= quota; ++n) {
            double o = 0.0;
            double e = 0.0;
            const int reach = static_cast<int>(4 * localBandwidth);
            for (int k = std::max(1, n - reach); k <= std::min(quota, n + reach); ++k) {
                const double kw = gaussian(n - k, localBandwidth);
                o += kw * observed[k][w];
                e += kw * exposure[k][w] * base[k][w];
            }
            out[n][w] = base[n][w] * (o + prior) / (e + prior);
        }
    }
    return out;
}

// Tilts `shape` (chances of 0..7 runs) exponentially to the given mean.
std::array<double, runValues> tiltedShape(const std::array<double, runValues>& shape, double mean)
{
    auto meanAt = [&](double theta, std::array<double, runValues>& out) {
        double total = 0.0;
        double sum = 0.0;
        for (int r = 0; r < runValues; ++r) {
            out[r] = shape[r] * std::exp(theta * r);
            total += out[r];
            sum += out[r] * r;
        }
        for (double& p : out) {
            p /= total;
        }
        return sum / total;
    };
    std::array<double, runValues> out{};
    double lo = -8.0;
    double hi = 8.0;
    for (int i = 0; i < 80; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (meanAt(mid, out) < mean) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    meanAt(0.5 * (lo + hi), out);
    return out;
}

// Each innings' own strength: a factor on its runs (or wicket hazard) over
// all its balls, fitted jointly with the profile by balls left and wickets
// lost (Poisson, iterative proportional fitting) and shrunk toward 1 by
// `prior` units of observation. Without it, the sides that still have all
// their wickets late in an innings - mostly strong sides on good pitches -
// would make wickets in hand look worth more than they are to any one side.
std::vector<double> inningsFactors(const std::vector<std::vector<BallRecord>>& innings,
                                   const std::vector<double>& weights, bool wickets, int quota, double prior)
{
    auto observedOf = [wickets](const BallRecord& ball) {
        return wickets ? static_cast<double>(ball.wickets) : static_cast<double>(ball.runs);
    };
    std::vector<double> a(static_cast<std::size_t>(quota) + 1, 0.0);
    std::array<double, wicketStates> b{};
    std::vector<double> u(innings.size(), 1.0);
    double lastChange = 0.0;
    for (int iteration = 0; iteration < inningsFactorSweeps; ++iteration) {
        const std::vector<double> before = u;
        std::vector<double> on(a.size(), 0.0), en(a.size(), 0.0);
        std::array<double, wicketStates> ow{}, ew{};
        for (std::size_t i = 0; i < innings.size(); ++i) {
            for (const BallRecord& ball : innings[i]) {
                on[ball.ballsLeft] += weights[i] * observedOf(ball);
                en[ball.ballsLeft] += weights[i] * (u[i] * std::exp(b[ball.wicketsLost]));
            }
        }
        for (int n = 1; n <= quota; ++n) {
            a[n] = on[n] > 0.0 && en[n] > 0.0 ? std::log(on[n] / en[n]) : 0.0;
        }
        for (std::size_t i = 0; i < innings.size(); ++i) {
            for (const BallRecord& ball : innings[i]) {
                ow[ball.wicketsLost] += weights[i] * observedOf(ball);
                ew[ball.wicketsLost] += weights[i] * (u[i] * std::exp(a[ball.ballsLeft]));
            }
        }
        for (int w = 0; w < wicketStates; ++w) {
            b[w] = std::log((ow[w] + 1.0) / (ew[w] + 1.0 / std::exp(b[w])));
        }
        double sumE = 0.0, sumUE = 0.0;
        for (std::size_t i = 0; i < innings.size(); ++i) {
            double o = 0.0, e = 0.0;
            for (const BallRecord& ball : innings[i]) {
                o += observedOf(ball);
                e += std::exp(a[ball.ballsLeft] + b[ball.wicketsLost]);
            }
            u[i] = (o + prior) / (e + prior);
            sumE += weights[i] * e;
            sumUE += weights[i] * (e * u[i]);
        }
        // Keep the average side at factor 1.
        for (double& factor : u) {
            factor *= sumE / sumUE;
        }
        lastChange = 0.0;
        for (std::size_t i = 0; i < u.size(); ++i) {
            lastChange = std::max(lastChange, std::fabs(std::log(u[i] / before[i])));
        }
    }
    checkSettled(lastChange, "the fit of each side's factor");
    return u;
}

struct Tally {
    double runs = 0, expectedRuns = 0, wickets = 0, expectedWickets = 0;
};

void addToTally(Tally& tally, const std::vector<Delivery>& deliveries, const ScoringModel& model)
{
    for (const BallRecord& ball : legalBalls(deliveries, model.quotaBalls)) {
        const StateRates& rates = model.rates[ball.ballsLeft][ball.wicketsLost];
        tally.runs += ball.runs;
        tally.expectedRuns += rates.meanRuns;
        tally.wickets += ball.wickets;
        tally.expectedWickets += rates.hazard;
    }
}

// Weighted least-squares slope of log(wickets O/E) on log(runs O/E) across
// groups with enough wickets; the weight of a group is its wickets, the
// inverse variance of the log of a count.
Elasticity elasticityAcross(const std::map<std::string, Tally>& groups)
{
    double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    Elasticity out;
    for (const auto& [key, tally] : groups) {
        if (tally.expectedWickets < minStratumWickets || tally.wickets <= 0 || tally.runs <= 0) {
            continue;
        }
        const double x = std::log(tally.runs / tally.expectedRuns);
        const double y = std::log(tally.wickets / tally.expectedWickets);
        const double weight = tally.wickets;
        sw += weight;
        sx += weight * x;
        sy += weight * y;
        sxx += weight * x * x;
        sxy += weight * x * y;
        ++out.groups;
    }
    if (out.groups < 3) {
        throw std::runtime_error("too few groups of innings to estimate the wicket elasticity");
    }
    const double mx = sx / sw;
    const double my = sy / sw;
    const double varX = sxx / sw - mx * mx;
    out.value = (sxy / sw - mx * my) / varX;
    out.stdError = std::sqrt(1.0 / (sw * varX));
    return out;
}

}  // namespace

std::vector<BallRecord> legalBalls(const std::vector<Delivery>& deliveries, int quotaBalls)
{
    std::vector<BallRecord> out;
    int pendingRuns = 0;
    int pendingWickets = 0;
    int lastOver = -1;
    int legalInOver = 0;
    int wicketsLost = 0;
    for (const Delivery& d : deliveries) {
        if (d.over != lastOver) {
            lastOver = d.over;
            legalInOver = 0;
        }
        pendingRuns += d.runs;
        pendingWickets += d.wickets;
        if (d.legal == 0) {
            continue;
        }
        const int bowled = d.over * 6 + std::min(legalInOver, 5);
        ++legalInOver;
        const int left = quotaBalls - bowled;
        if (left >= 1 && left <= quotaBalls && wicketsLost < wicketStates) {
            out.push_back({left, wicketsLost, pendingRuns, std::min(pendingWickets, 1)});
        }
        wicketsLost += pendingWickets;
        pendingRuns = 0;
        pendingWickets = 0;
    }
    return out;
}

bool usableFirstInnings(const Match& match)
{
    return match.uninterrupted && match.firstTotal > 0 && !match.first.empty();
}

double recencyWeight(double age, double halfLifeYears)
{
    if (halfLifeYears <= 0.0) {
        return 1.0;
    }
    return std::exp2(-std::max(age, 0.0) / halfLifeYears);
}

double yearsOf(const std::string& date)
{
    const int year = std::atoi(date.substr(0, 4).c_str());
    const int month = date.size() >= 7 ? std::atoi(date.substr(5, 2).c_str()) : 1;
    const int day = date.size() >= 10 ? std::atoi(date.substr(8, 2).c_str()) : 1;
    return year + (month - 1) / 12.0 + (day - 1) / 365.0;
}

ScoringModel fitScoringModel(const MatchData& data, double halfLifeYears, const MatchWeight& weightOf)
{
    const int quota = formatInfo(data.format).quotaBalls;

    ScoringModel model;
    model.quotaBalls = quota;
    model.rates.assign(static_cast<std::size_t>(quota) + 1, {});

    // The innings the model learns from, each with its weight: 1, or with a
    // half-life, halved for every half-life it was played before the latest.
    std::vector<std::vector<BallRecord>> innings;
    std::vector<double> weights;
    std::vector<const Match*> sources;
    double latest = 0.0;
    for (const Match& match : data.matches) {
        if (usableFirstInnings(match)) {
            innings.push_back(legalBalls(match.first, quota));
            sources.push_back(&match);
            latest = std::max(latest, yearsOf(match.date));
        }
    }
    for (const Match* match : sources) {
        weights.push_back(recencyWeight(latest - yearsOf(match->date), halfLifeYears) *
                          (weightOf ? weightOf(*match) : 1.0));
    }
    StateCounts counts;
    counts.quotaBalls = quota;
    counts.balls.assign(static_cast<std::size_t>(quota) + 1, {});
    counts.runs.assign(static_cast<std::size_t>(quota) + 1, {});
    counts.wickets.assign(static_cast<std::size_t>(quota) + 1, {});
    for (std::size_t i = 0; i < innings.size(); ++i) {
        for (const BallRecord& ball : innings[i]) {
            counts.balls[ball.ballsLeft][ball.wicketsLost] += weights[i];
            counts.runs[ball.ballsLeft][ball.wicketsLost] += weights[i] * ball.runs;
            counts.wickets[ball.ballsLeft][ball.wicketsLost] += weights[i] * ball.wickets;
        }
    }

    // Exposure of each state counted in sides of average strength.
    const std::vector<double> runFactors = inningsFactors(innings, weights, false, quota, inningsRunsPrior);
    const std::vector<double> wicketFactors = inningsFactors(innings, weights, true, quota, inningsWicketsPrior);
    Grid runExposure(static_cast<std::size_t>(quota) + 1);
    Grid wicketExposure(static_cast<std::size_t>(quota) + 1);
    for (std::size_t i = 0; i < innings.size(); ++i) {
        for (const BallRecord& ball : innings[i]) {
            runExposure[ball.ballsLeft][ball.wicketsLost] += weights[i] * runFactors[i];
            wicketExposure[ball.ballsLeft][ball.wicketsLost] += weights[i] * wicketFactors[i];
        }
    }
    const Grid runBase = additiveFit(counts.runs, runExposure, quota);
    const Grid wicketBase = additiveFit(counts.wickets, wicketExposure, quota);
    const Grid runRate = locallyCorrected(counts.runs, runExposure, runBase, quota, runsPrior);
    const Grid hazard = locallyCorrected(counts.wickets, wicketExposure, wicketBase, quota, wicketsPrior);

    // Monotone in wickets: fewer batters left score no faster and get out no
    // less often.
    for (int n = 1; n <= quota; ++n) {
        std::vector<double> runsDown(wicketStates);
        std::vector<double> hazardUp(wicketStates);
        std::vector<double> stateWeights(wicketStates);
        for (int w = 0; w < wicketStates; ++w) {
            runsDown[w] = -runRate[n][w];
            hazardUp[w] = hazard[n][w];
            double local = 0.0;
            for (int k = std::max(1, n - 20); k <= std::min(quota, n + 20); ++k) {
                local += gaussian(n - k, localBandwidth) * counts.balls[k][w];
            }
            stateWeights[w] = local + 5.0;
        }
        runsDown = isotonicIncreasing(runsDown, stateWeights);
        hazardUp = isotonicIncreasing(hazardUp, stateWeights);
        for (int w = 0; w < wicketStates; ++w) {
            model.rates[n][w].meanRuns = -runsDown[w];
            model.rates[n][w].hazard = std::clamp(hazardUp[w], 1e-5, 0.5);
        }
    }

    // The spread of runs off a ball: pooled shapes by stage of the innings
    // and group of wickets, tilted to each state's mean.
    std::array<std::array<std::array<double, runValues>, 3>, phases> shapes{};
    for (std::size_t i = 0; i < innings.size(); ++i) {
        for (const BallRecord& ball : innings[i]) {
            const int phase = std::min(phases - 1, (ball.ballsLeft - 1) * phases / quota);
            const int group = ball.wicketsLost <= 3 ? 0 : (ball.wicketsLost <= 6 ? 1 : 2);
            shapes[phase][group][std::min(ball.runs, runValues - 1)] += weights[i];
        }
    }
    for (auto& phase : shapes) {
        for (auto& shape : phase) {
            double total = 0.0;
            for (double& c : shape) {
                c += 0.5;  // no run value is impossible
                total += c;
            }
            for (double& c : shape) {
                c /= total;
            }
        }
    }
    for (int n = 1; n <= quota; ++n) {
        const int phase = std::min(phases - 1, (n - 1) * phases / quota);
        for (int w = 0; w < wicketStates; ++w) {
            const int group = w <= 3 ? 0 : (w <= 6 ? 1 : 2);
            StateRates& rates = model.rates[n][w];
            rates.meanRuns = std::clamp(rates.meanRuns, 0.05, 6.5);
            rates.runShape = tiltedShape(shapes[phase][group], rates.meanRuns);
        }
    }

    // Wicket elasticity: how the wicket hazard moves with the scoring rate.
    // Two estimates, both comparing groups of innings with what the model
    // expects for the states they batted in, and regressing
    // log(wickets observed / expected) on log(runs observed / expected):
    //  - chases grouped by their target. A band's level is, in use, the total
    //    that the side batting second must chase, and the target is set
    //    before the chase begins, so the grouping does not depend on how the
    //    chase went. Sides needing more runs take more risks.
    //  - first innings grouped by ground. Grounds differ in how freely runs
    //    come, independently of how an innings turns out.
    for (const Match& match : data.matches) {
        if (usableFirstInnings(match)) {
            ++model.innings;
            model.balls += static_cast<long long>(legalBalls(match.first, quota).size());
        }
    }
    std::map<std::string, Tally> byTarget;
    std::map<std::string, Tally> byGround;
    const int targetBin = data.format == Format::odi ? odiTargetBin : t20TargetBin;
    for (const Match& match : data.matches) {
        if (!match.uninterrupted || match.firstTotal <= 0) {
            continue;
        }
        char key[16];
        std::snprintf(key, sizeof key, "%06d", match.firstTotal / targetBin);
        if (!match.second.empty()) {
            addToTally(byTarget[key], match.second, model);
        }
        if (usableFirstInnings(match)) {
            addToTally(byGround[match.venue], match.first, model);
        }
    }
    model.chaseElasticity = elasticityAcross(byTarget);
    model.groundElasticity = elasticityAcross(byGround);
    return model;
}
