#pragma once
// The two tables every target and par score is read from, indexed by whole
// percent 0 to 100 of an innings.
//  - ProgressCurve: cumulative percent of the innings total reached after
//    that percent of a 300-ball innings.
//  - WicketParTable: for 0 to 9 wickets lost, the percent of the innings
//    total that is par after that percent of the innings' own quota.

#include <array>

// Every percent read off ProgressCurve is of a 300-ball innings, in the
// 20-over program too (a full 20-over innings stands at 40 percent).
constexpr double referenceInningsBalls = 300.0;

// The same in both formats.
constexpr int ballsPerOver = 6;

constexpr int curvePoints = 101;
constexpr int wicketColumns = 10;

using Curve = std::array<float, curvePoints>;
using ProgressCurve = Curve;
using WicketParTable = std::array<Curve, wicketColumns>;

struct ScoringCurves {
    ProgressCurve progress{};
    WicketParTable wickets{};
};
