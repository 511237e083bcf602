// Par scores exactly as the programs write them in PARBALL, from the
// programs' own arithmetic: the curves are derived for team-1's total
// (cometd) and the wicket curve is read at the ball's percent of the quota
// (plainParScore).
#pragma once

#include <cstdint>
#include <string>

#include "curves/calibration_table.h"
#include "curves/scoring_curves.h"

class ParSource {
public:
    // Reads the calibration file at `path`; throws on a missing or short file.
    explicit ParSource(const std::string& path);

    // Derives the curves for team-1's total over an innings of quotaBalls.
    void derive(float total, std::int32_t quotaBalls);

    // Par for ball `ball` (1..quotaBalls) with wicketsLost down, from the
    // curves of the last derive().
    std::int32_t par(std::int32_t ball, std::int32_t quotaBalls, std::int32_t wicketsLost, float total) const;

    // Progress and wicket curves of the last derive().
    const Curve& progress() const { return curves_.progress; }
    const Curve& wicketCurve(int wicketsLost) const { return curves_.wickets[static_cast<std::size_t>(wicketsLost)]; }

private:
    CalibrationTable table_;
    ScoringCurves curves_;
};
