// Logistic regression on a handful of features, fitted by Newton's method
// with a small ridge penalty (so that a group of rows that one feature
// separates perfectly cannot send a coefficient to infinity).
#pragma once

#include <vector>

// The chance 1 / (1 + e^-x) of log-odds x.
double logistic(double x);

struct LogisticRow {
    std::vector<double> features;  // the intercept is added by the fit
    double outcome = 0.0;          // 1 won, 0 lost, 0.5 tied
    double weight = 1.0;
};

class LogisticModel {
public:
    LogisticModel() = default;
    explicit LogisticModel(std::vector<double> coefficients) : coefficients_(std::move(coefficients)) {}

    // Throws std::runtime_error when there are no rows or Newton's method
    // does not converge.
    static LogisticModel fit(const std::vector<LogisticRow>& rows);

    double chance(const std::vector<double>& features) const;
    const std::vector<double>& coefficients() const { return coefficients_; }

private:
    std::vector<double> coefficients_;  // intercept first
};

// Brier score and a reliability table (rows grouped by predicted chance in
// tenths) of predictions against outcomes.
struct ReliabilityBin {
    double predicted = 0.0;  // mean predicted chance
    double observed = 0.0;   // mean outcome
    int rows = 0;
};
struct Reliability {
    double brier = 0.0;
    double baseBrier = 0.0;  // Brier score of predicting the overall rate for every row
    int rows = 0;
    std::vector<ReliabilityBin> bins;
};
Reliability reliability(const std::vector<double>& predicted, const std::vector<double>& outcomes);
