// A ball-by-ball model of an innings: for every state (legal balls left n,
// wickets lost w) the chance of a wicket on the next ball and the spread of
// runs it yields, estimated from first innings of uninterrupted matches,
// where no target shapes the batting.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "match_data.h"

constexpr int wicketStates = 10;  // wickets lost 0..9 (10 ends the innings)
constexpr int runValues = 8;      // runs per ball 0..6, and 7 for 7 or more

struct StateRates {
    double meanRuns = 0.0;                     // expected runs off the ball, extras included
    double hazard = 0.0;                       // chance that the ball takes a wicket
    std::array<double, runValues> runShape{};  // chance of 0..7 runs
};

struct Elasticity {
    double value = 0.0;
    double stdError = 0.0;
    int groups = 0;
};

struct ScoringModel {
    int quotaBalls = 0;
    // rates[n][w], n = legal balls left 1..quotaBalls (index 0 unused).
    std::vector<std::array<StateRates, wicketStates>> rates;
    // Elasticity of the wicket hazard to the scoring rate in use: a side
    // scoring k times as fast loses wickets k^wicketElasticity times as
    // often. Set by the calibration (see CalibrationOptions).
    double wicketElasticity = 0.0;
    // What the data says of it (see fitScoringModel).
    Elasticity chaseElasticity;   // chases grouped by target
    Elasticity groundElasticity;  // first innings grouped by ground
    int innings = 0;              // first innings the rates were fitted from
    long long balls = 0;          // legal balls in them
};

// Counts of the raw data by state, kept for plots and tests.
struct StateCounts {
    int quotaBalls = 0;
    // [n][w]: legal balls, runs and wickets observed in that state.
    std::vector<std::array<double, wicketStates>> balls, runs, wickets;
};

// One legal ball of a first innings, in the state it was bowled in.
struct BallRecord {
    int ballsLeft = 0;
    int wicketsLost = 0;
    int runs = 0;     // runs off this legal ball and any wides or no-balls before it
    int wickets = 0;  // wickets on it (and on any illegal deliveries before it)
};

// The legal balls of one innings of `quotaBalls`, with extras of wides and
// no-balls folded into the next legal ball. Over numbers, not legal-ball
// counts, set the balls left, so a miscounted over does not shift the rest.
std::vector<BallRecord> legalBalls(const std::vector<Delivery>& deliveries, int quotaBalls);

// True for a match whose first innings the model learns from.
bool usableFirstInnings(const Match& match);

// Weight of a match played `age` years before the latest one, for a
// half-life of `halfLifeYears` (0: every match weighs 1).
double recencyWeight(double age, double halfLifeYears);

// Years since year 0 of a YYYY-MM-DD date, as a real number.
double yearsOf(const std::string& date);

// How much a match counts in a fit beside the others (1 for all alike).
using MatchWeight = std::function<double(const Match&)>;

// Fits the smoothed, monotone rates and the wicket elasticity. With a
// half-life, each innings counts recencyWeight(its age) times; with
// `weightOf`, that many times more.
ScoringModel fitScoringModel(const MatchData& data, double halfLifeYears = 0.0, const MatchWeight& weightOf = {});
