/*
 * Fits a logistic regression by Newton's method and scores predictions against outcomes. Each
 * round of fit sums the gradient and Hessian over the weighted rows at the current coefficients,
 * and solve turns them into a step. The rounds end when no coefficient moves by 1e-10 or more.
 * chance then applies the coefficients to features given in the order of the fitted rows, while
 * reliability works on plain lists and needs no model.
 */
#include "logistic_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Penalty on the squared coefficients (not the intercept), in units of rows:
// negligible against thousands of rows, enough to keep a separated group
// finite.
constexpr double ridgePenalty = 1e-3;
constexpr int maxNewtonSteps = 100;
constexpr double convergedStep = 1e-10;

// Solves a * x = b for a symmetric positive definite a (Cholesky).
std::vector<double> solve(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t j = 0; j < n; ++j) {
        double d = a[j][j];
        for (std::size_t k = 0; k < j; ++k) {
            d -= a[j][k] * a[j][k];
        }
        // Written as a negation so that a NaN pivot is refused too, not just a zero or negative
        // one.
        if (!(d > 0.0)) {
            throw std::runtime_error("logistic fit: the features are collinear");
        }
        // The factor L overwrites the lower triangle of a, which is this function's own copy; the
        // upper triangle is not read.
        a[j][j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = a[i][j];
            for (std::size_t k = 0; k < j; ++k) {
                s -= a[i][k] * a[j][k];
            }
            a[i][j] = s / a[j][j];
        }
    }
    // Forward substitution solves L * y = b in place.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            b[i] -= a[i][k] * b[k];
        }
        b[i] /= a[i][i];
    }
    // Back substitution solves L^T * x = y, reading L by columns as a[k][i]. The test decrements i
    // because an unsigned index cannot go below zero.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k) {
            b[i] -= a[k][i] * b[k];
        }
        b[i] /= a[i][i];
    }
    return b;
}

}  // namespace

double logistic(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

LogisticModel LogisticModel::fit(const std::vector<LogisticRow>& rows)
{
    if (rows.empty()) {
        throw std::runtime_error("logistic fit: no rows");
    }
    // The first row sets the width, with one place more for the intercept. Every row must have the
    // same number of features, since x is reused from row to row.
    const std::size_t p = rows.front().features.size() + 1;
    std::vector<double> beta(p, 0.0);
    double totalWeight = 0.0;
    for (const LogisticRow& row : rows) {
        totalWeight += row.weight;
    }
    // Grows with the total weight, so scaling all weights alike leaves the fit unchanged. 5000
    // rows of weight 1 give 0.005.
    const double ridge = ridgePenalty * totalWeight / 1000.0;
    std::vector<double> x(p);
    for (int step = 0; step < maxNewtonSteps; ++step) {
        std::vector<std::vector<double>> hessian(p, std::vector<double>(p, 0.0));
        std::vector<double> gradient(p, 0.0);
        for (const LogisticRow& row : rows) {
            x[0] = 1.0;
            std::copy(row.features.begin(), row.features.end(), x.begin() + 1);
            double eta = 0.0;
            for (std::size_t i = 0; i < p; ++i) {
                eta += beta[i] * x[i];
            }
            const double mu = logistic(eta);
            // The floor keeps some curvature when mu rounds to 0 or 1, where the row would
            // otherwise add nothing to the Hessian.
            const double v = std::max(mu * (1.0 - mu), 1e-12) * row.weight;
            for (std::size_t i = 0; i < p; ++i) {
                gradient[i] += row.weight * (row.outcome - mu) * x[i];
                for (std::size_t j = 0; j <= i; ++j) {
                    hessian[i][j] += v * x[i] * x[j];
                }
            }
        }
        for (std::size_t i = 0; i < p; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                hessian[j][i] = hessian[i][j];
            }
            // Index 0 is the intercept, which stays unpenalised so that the overall rate is not
            // pulled towards one half.
            if (i > 0) {
                hessian[i][i] += ridge;
                gradient[i] -= ridge * beta[i];
            }
        }
        const std::vector<double> delta = solve(hessian, gradient);
        double largest = 0.0;
        for (std::size_t i = 0; i < p; ++i) {
            beta[i] += delta[i];
            largest = std::max(largest, std::fabs(delta[i]));
        }
        if (largest < convergedStep) {
            return LogisticModel(beta);
        }
    }
    throw std::runtime_error("logistic fit: Newton's method did not converge");
}

double LogisticModel::chance(const std::vector<double>& features) const
{
    // at() throws for a model without coefficients, and below for more features than were fitted.
    double eta = coefficients_.at(0);
    for (std::size_t i = 0; i < features.size(); ++i) {
        eta += coefficients_.at(i + 1) * features[i];
    }
    return logistic(eta);
}

Reliability reliability(const std::vector<double>& predicted, const std::vector<double>& outcomes)
{
    constexpr int binCount = 10;
    Reliability r;
    r.rows = static_cast<int>(predicted.size());
    std::vector<ReliabilityBin> bins(binCount);
    double mean = 0.0;
    for (std::size_t i = 0; i < predicted.size(); ++i) {
        r.brier += (predicted[i] - outcomes[i]) * (predicted[i] - outcomes[i]);
        mean += outcomes[i];
        // A chance of 0.37 falls in bin 3; a chance of exactly 1 would give 10 and is held in bin
        // 9.
        ReliabilityBin& bin = bins[std::min(binCount - 1, static_cast<int>(predicted[i] * binCount))];
        bin.predicted += predicted[i];
        bin.observed += outcomes[i];
        ++bin.rows;
    }
    if (r.rows == 0) {
        return r;
    }
    mean /= r.rows;
    // A second pass, because the overall rate is known only after the first. Outcomes 1, 1, 0, 0
    // have mean 0.5 and a base score of 0.25.
    for (std::size_t i = 0; i < predicted.size(); ++i) {
        r.baseBrier += (mean - outcomes[i]) * (mean - outcomes[i]);
    }
    r.brier /= r.rows;
    r.baseBrier /= r.rows;
    for (ReliabilityBin& bin : bins) {
        // Sums become means here, and empty tenths are left out, so a bin's position in the result
        // does not tell its tenth.
        if (bin.rows > 0) {
            bin.predicted /= bin.rows;
            bin.observed /= bin.rows;
            r.bins.push_back(bin);
        }
    }
    return r;
}
