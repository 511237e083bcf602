#pragma once
// The calibration file: six bands of 100 records, each record a progress
// value and ten wicket values (0 to 9 wickets lost), all percents.

#include <array>
#include <istream>
#include <string>

#include "curves/band_levels.h"

constexpr int rowsPerBand = 100;
constexpr int calibrationRows = calibrationBands * rowsPerBand;
constexpr int valuesPerRecord = 11;  // progress, then wickets 0 to 9

struct CalibrationTable {
    std::array<std::array<float, valuesPerRecord>, calibrationRows> rows{};

    // Row p (1 to 100) of band b (1 to 6).
    const std::array<float, valuesPerRecord>& at(int band, int percent) const
    {
        return rows[static_cast<std::size_t>((band - 1) * rowsPerBand + percent - 1)];
    }
};

// Reads 600 records; anything after them is never looked at. A short file or
// an entry that is not a finite decimal number throws StopProgram naming
// `fileName`.
CalibrationTable readCalibrationTable(std::istream& in, const std::string& fileName);
