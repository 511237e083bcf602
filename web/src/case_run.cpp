#include "case_run.h"

#include <sstream>
#include <string_view>

#include "curves/calibration_table.h"
#include "driver/match_format.h"
#include "driver/memory_run.h"
#include "driver/par_files.h"
#include "embedded_calibrations.h"

namespace {

// The question the driver asks only when play is over, and whose answer the
// page cannot place in the script in advance: whether it is asked depends on
// the arithmetic (no runs left to revise), not on the shape of the case.
constexpr std::string_view actualScorePrompt = "INPUT THE ACTUAL SCORE OF TEAM-2->";
// Declines the next case, so that the driver returns after one.
constexpr std::string_view noMoreCases = "n\n";

CaseRun runScript(const MatchFormat& format, std::string_view calibrationFile, const std::string& script)
{
    const MemoryRun run = runInMemory(format, script, [&] {
        std::istringstream table{std::string(calibrationFile)};
        return readCalibrationTable(table, std::string(format.calibrationFileName));
    });
    return {run.console, run.errors, run.parFile(parBallFileName), run.parFile(parOverFileName), run.status};
}

// The format whose innings has `overs`; the page offers only the formats'
// own figures, and anything else is read as the first (50 overs).
const MatchFormat& formatOf(int overs)
{
    for (const MatchFormat* format : matchFormats)
        if (format->maxOvers == overs) return *format;
    return *matchFormats[0];
}

}  // namespace

CaseRun runCase(int overs, const std::string& answers, const std::string& actualScore)
{
    const MatchFormat& format = formatOf(overs);
    const std::string_view calibrationFile = embeddedCalibration(format.calibrationFileName);

    // The driver is deterministic, so a second run with the score in its place
    // repeats the first up to the question and then answers it.
    CaseRun run = runScript(format, calibrationFile, answers + std::string(noMoreCases));
    if (actualScore.empty() || run.console.find(actualScorePrompt) == std::string::npos) return run;
    return runScript(format, calibrationFile, answers + actualScore + "\n" + std::string(noMoreCases));
}
