#pragma once
// What a case's dialogue shows, handed over as numbers to whoever watches it
// (the case as a value, karvo/case.h) while the console text is written as
// ever. Nothing watches the console programs' dialogue.

#include <cstdint>
#include <string_view>

#include "curves/par_score_grid.h"

// The step of the case that set a target.
enum class TargetStep {
    uninterrupted,   // team-1's full innings, no interruption before the chase
    firstInnings,    // team-1's innings was cut short
    betweenInnings,  // team-2's overs were cut before its innings
    chase,           // a stoppage during team-2's innings
};

class CaseWatch {
public:
    virtual ~CaseWatch() = default;
    // A target shown: the runs, for an innings of `quotaBalls` balls, and
    // the line that showed them.
    virtual void target(TargetStep step, std::int32_t runs, std::int64_t quotaBalls, std::string_view shownLine) = 0;
    // The chase decided at its last stoppage: team-2's par and actual score,
    // and the line that declared it.
    virtual void result(std::int64_t parScore, std::int64_t actualScore, std::string_view shownLine) = 0;
    // Par tables written, balls `fromBalls` to `toBalls` of the grid.
    virtual void parTables(const ParScoreGrid& grid, std::int32_t fromBalls, std::int32_t toBalls) = 0;
    // The question for team-2's actual score is about to be asked.
    virtual void scoreAsked() = 0;
    // An entry was refused with this complaint; the answer refused was the
    // console's `readCount`-th read.
    virtual void refused(std::string_view complaint, int readCount) = 0;
};
