#pragma once
// A calibration table on which the first-innings projection never settles:
// all six bands straight lines, except that between levels 100 and 200 the
// wicket values jump from 1 to 100, so a small score's projection swings
// from one end to the other. The tests and the benchmarks share it.

#include "curves/calibration_table.h"

inline CalibrationTable swingingTable()
{
    CalibrationTable table;
    for (int row = 0; row < calibrationRows; ++row) {
        const auto p = static_cast<float>(row % rowsPerBand + 1);
        table.rows[static_cast<std::size_t>(row)].fill(p);
    }
    for (std::size_t column = 1; column < valuesPerRecord; ++column)
        for (std::size_t p = 0; p < 99; ++p) {
            table.rows[p][column] = 1.0f;
            table.rows[100 + p][column] = 100.0f;
        }
    return table;
}
