/*
 * Loads the calibration table once, then serves pars from the curves of the latest derive(), which
 * must come before par().
 */
#include "par_source.h"

#include <fstream>
#include <stdexcept>

#include "curves/cometd.h"
#include "curves/curve_at.h"

ParSource::ParSource(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open calibration file " + path);
    }
    table_ = readCalibrationTable(in, path);
}

void ParSource::derive(float total, std::int32_t quotaBalls)
{
    // Replaces the previous curves, so finish reading those before deriving again.
    cometd(total, quotaBalls, table_, curves_);
}

std::int32_t ParSource::par(std::int32_t ball, std::int32_t quotaBalls, std::int32_t wicketsLost, float total) const
{
    return plainParScore(curves_.wickets, ball, quotaBalls, wicketsLost, total);
}
