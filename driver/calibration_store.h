#pragma once
// The calibration file never changes during a run, so it is read when a case
// first needs it and kept.

#include <functional>
#include <optional>
#include <utility>

#include "curves/calibration_table.h"

class CalibrationStore {
public:
    explicit CalibrationStore(std::function<CalibrationTable()> load) : load_(std::move(load)) {}
    const CalibrationTable& table()
    {
        if (!table_) table_ = load_();
        return *table_;
    }

private:
    std::function<CalibrationTable()> load_;
    std::optional<CalibrationTable> table_;
};
