#pragma once
// What every step of a case works with: the console, the format in force,
// the par score files, the calibration table and the shared tables that live
// for the whole run (the curves of the last derivation and the par grid).

#include <functional>
#include <optional>

#include "curves/calibration_table.h"
#include "curves/scoring_curves.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"
#include "driver/par_tables.h"

// The calibration file never changes during a run, so it is read at the
// first derivation and kept.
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

struct SharedTables {
    ScoringCurves curves;
    ParScoreGrid grid;
};

struct CaseContext {
    const MatchFormat& format;
    Console& console;
    ParScoreFiles& files;
    CalibrationStore& calibration;
    SharedTables& shared;
};

// Derives the shared curves for `score` over `balls` balls.
void deriveCurves(CaseContext& context, const float& score, const std::int32_t& balls);
