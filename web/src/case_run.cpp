#include "case_run.h"

#include <sstream>
#include <string_view>

#include "curves/calibration_table.h"
#include "driver/case_flow.h"
#include "driver/memory_par_files.h"
#include "driver/par_files.h"
#include "embedded_calibrations.h"

namespace {

// The question the driver asks only when play is over, and whose answer the
// page cannot place in the script in advance: whether it is asked depends on
// the arithmetic (no runs left to revise), not on the shape of the case.
constexpr std::string_view actualScorePrompt = "INPUT THE ACTUAL SCORE OF TEAM-2->";
// Declines the next case, so that the driver returns after one.
constexpr std::string_view noMoreCases = "n\n";

CaseRun runScript(const MatchFormat& format, const std::string& calibrationFile, const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream errors;
    Console console(in, out);
    MemoryParScoreFiles files;
    CalibrationStore calibration([&] {
        std::istringstream table(calibrationFile);
        return readCalibrationTable(table, std::string(format.calibrationFileName));
    });
    CaseRun run;
    run.status = runCases(format, console, files, calibration, errors);
    run.console = out.str();
    run.errors = errors.str();
    run.parBall = files.files[std::string(parBallFileName)];
    run.parOver = files.files[std::string(parOverFileName)];
    return run;
}

}  // namespace

CaseRun runCase(int overs, const std::string& answers, const std::string& actualScore)
{
    const bool odi = overs == 50;
    const MatchFormat& format = odi ? odiFormat : t20Format;
    const std::string calibrationFile(odi ? embeddedOdiCalibration() : embeddedT20Calibration());

    // The driver is deterministic, so a second run with the score in its place
    // repeats the first up to the question and then answers it.
    CaseRun run = runScript(format, calibrationFile, answers + std::string(noMoreCases));
    if (actualScore.empty() || run.console.find(actualScorePrompt) == std::string::npos) return run;
    return runScript(format, calibrationFile, answers + actualScore + "\n" + std::string(noMoreCases));
}
