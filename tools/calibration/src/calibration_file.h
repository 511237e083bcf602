// The six bands of curves of a calibration file, how they are made from the
// scoring model, and the exact text of the file.
#pragma once

#include <array>
#include <string>

#include "curves/band_levels.h"
#include "further_runs.h"
#include "match_data.h"
#include "scoring_model.h"

// A curve in double precision while it is fitted, before the file rounds it;
// index = percent 0..100.
using PercentCurve = std::array<double, 101>;

struct Band {
    double level = 0.0;       // 300-ball score level of the band
    double totalRuns = 0.0;   // even-chance total of a full innings of the format
    Level model;              // run and hazard factors of the scoring model
    double chaseTotal = 0.0;  // even-chance total of the conditions the chase is played in
    Level chase;              // the scoring model's level of those conditions
    PercentCurve progress{};
    std::array<PercentCurve, wicketStates> wickets{};
};

struct CalibrationSet {
    Format format = Format::odi;
    double quantile = 0.5;
    // Progress value at a full innings of the format: 100 for 50 overs; for
    // 20 overs the value at 40 percent, which makes the 300-ball score of a
    // full T20 innings 100 / progressAtFull times its total.
    double progressAtFull = 100.0;
    // The typical total the bands' conditions and progress exponents are
    // measured from (runs of a full innings of the format).
    double typicalTotal = 0.0;
    std::array<Band, calibrationBands> bands{};
};

// Local progress exponents at 10, 20, ..., 90 percent of an innings.
constexpr int progressShapePoints = 9;
// Bounds of the progress exponent anywhere in any band, far outside what any
// band needs.
constexpr double leastProgressPower = 0.3;
constexpr double mostProgressPower = 0.9;

// The three settings that tie the first-innings model to the chase, chosen
// by the fairness evaluation on the development data (docs/calibration.md).
struct CalibrationOptions {
    // Chance that the side batting second falls short of the further runs
    // used for its par; 0.5 is the median.
    double quantile = 0.5;
    // Share of the model's difference between wicket states that holds in a
    // chase: further runs at (n, w) are R(n, w)^k * R(n, typical w)^(1 - k),
    // k = wicketWeight + (1 - wicketWeight) * used^weightPower, where `used`
    // is the share of the innings gone and "typical w" the wickets a side of
    // this level has usually lost by then.
    double wicketWeight = 1.0;
    double weightPower = 1.0;
    // The same weight at the start for a side `tailFrom` or more wickets
    // down, where the tail bats: in a competition whose middle order is
    // worth more than the pool's while its tail is not, the two ask for
    // different weights. Below 0, wicketWeight for every side.
    double tailWeight = -1.0;
    double tailFrom = 6.0;
    // Elasticity of the wicket hazard to the scoring rate between levels.
    double wicketElasticity = 0.0;
    double t20ProgressAtFull = 40.0;
    // Half-life in years of a match's weight in the scoring model, counted
    // back from the latest match; 0 weighs every match alike.
    double halfLifeYears = 0.0;
    // A fit for a choice of matches (a competition) borrows strength from
    // the rest: they count together as this many of the competition's own
    // matches, so that a competition with few matches stays near the pooled
    // fit and one with many follows its own. Read only when a choice is made.
    double poolMatches = 300.0;
    // Progress of a fresh innings as a power of its share of the format's
    // balls: progress(p) = progressAtFull * (p / full percent)^progressPower.
    double progressPower = 0.6;
    // How the progress exponent follows the band's level: the exponent of a
    // band is progressPower + progressLevel * ln(band total / typical total).
    // 0 gives every band the same progress column.
    double progressLevel = 0.0;
    // The progress exponent along the innings: its values at 10, 20, ..., 90
    // percent of the format's balls, straight between them and held beyond
    // (progressLevel's term added). A power with one exponent keeps the same
    // share of the runs to come for the same share of the balls at every
    // stage; a shape lets a cut to few of the balls left keep less than a
    // cut to most of them would suggest. All 0: progressPower throughout.
    std::array<double, progressShapePoints> progressShape{};
    // How far the scoring of a chase follows team-1's total. A band's wicket
    // curves are the par of a chase of the band's total in conditions of
    // typical + levelShrink * (total - typical) runs: a low total is partly
    // team-1's bad luck and a high one partly its good luck, so team-2 bats
    // in conditions nearer the typical than team-1's total alone suggests.
    // 1 takes the total at its face value.
    double levelShrink = 1.0;
    // The same for the bands above the typical total; below 0 it is
    // levelShrink.
    double levelShrinkAbove = -1.0;
    // The typical total of a full innings of the format (even chance); 0
    // takes the scoring model's own.
    double typicalTotal = 0.0;
    // Every par is 0 at the start of a chase. The runs to come are taken on
    // the scale of the band's total at the start and move to the scale of
    // the conditions as the chase goes on: with u the share of the innings
    // gone, a factor (band total / conditions total)^((1 - u)^r (1 + r u)),
    // r = revealPower.
    // 0 keeps the scale of the band's total throughout (the conditions then
    // shape the curves only); a large value moves to the conditions at once.
    double revealPower = 0.0;
    // The conditions of a chase are at most this many times the band's
    // total (0: no bound). Below the typical total the shrink would put a
    // chase of a low total in conditions far better than the total: the
    // further runs expected there then exceed the total for much of the
    // innings, the pars of the early overs fall to 0, and a level of scoring
    // no longer tells one stage of an innings from another. Team-1's
    // interrupted innings is valued on those same curves, and an innings
    // worth nothing, or a valuation that jumps between levels as team-1's
    // runs rise, gives no target or one that goes the wrong way.
    double conditionsCeiling = 0.0;
};

// The settings shipped for each format and set of players.
CalibrationOptions shippedOptions(Format format, Players players = Players::men);

CalibrationSet buildCalibration(const ScoringModel& model, Format format, const CalibrationOptions& options);

// The progress columns of every band of `set` made again from `options`'
// progress settings (the wicket curves are left as they are).
void fillProgress(CalibrationSet& set, const CalibrationOptions& options);

// Rounds to four decimals, half away from zero, and renders in plain decimal
// notation.
std::string formatValue(double value);

// The file text: 600 records, one per line, eleven numbers each.
std::string calibrationText(const CalibrationSet& set);
