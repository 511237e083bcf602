// Par scores exactly as the programs write them in PARBALL: the curves are
// derived for team-1's total (cometd) and the wicket curve is read at the
// ball's percent of the quota. Built against the programs' own library when
// it is present (KARVO_HAVE_CORE); otherwise a faithful local copy of the
// same single-precision arithmetic is used.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace calib {

class ParSource {
public:
    // Reads the calibration file at `path`; throws on a missing or short file.
    explicit ParSource(const std::string& path);
    ~ParSource();
    ParSource(const ParSource&) = delete;
    ParSource& operator=(const ParSource&) = delete;

    // Derives the curves for team-1's total over an innings of quotaBalls.
    void derive(float total, std::int32_t quotaBalls);

    // Par for ball `ball` (1..quotaBalls) with wicketsLost down, from the
    // curves of the last derive().
    std::int32_t par(std::int32_t ball, std::int32_t quotaBalls, std::int32_t wicketsLost,
                     float total) const;

    // Progress and wicket curves of the last derive().
    const std::array<float, 101>& progress() const;
    const std::array<float, 101>& wicketCurve(int wicketsLost) const;

    // True when the programs' own reader and derivation are in use.
    static bool usesProgramsLibrary();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace calib
