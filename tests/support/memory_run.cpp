/*
 * Runs the case driver on string streams and an in-memory file store, then gathers what it left
 * into a MemoryRun. The overload that takes a table wraps it in a loader and passes it to the
 * other one.
 */
#include "support/memory_run.h"

#include <sstream>
#include <utility>

#include "driver/calibration_store.h"
#include "driver/case_flow.h"
#include "driver/memory_par_files.h"

std::string MemoryRun::parFile(std::string_view name) const
{
    // A lookup with find adds no entry, so parFiles still shows which files exist; an absent file
    // and an empty one both give "".
    const auto file = parFiles.find(std::string(name));
    return file == parFiles.end() ? std::string() : file->second;
}

MemoryRun runInMemory(const MatchFormat& format, const std::string& typed,
                      std::function<CalibrationTable()> loadCalibration,
                      std::map<std::string, std::string> parFilesBefore)
{
    std::istringstream in(typed);
    std::ostringstream out;
    std::ostringstream errors;
    Console console(in, out);
    MemoryParScoreFiles files;
    files.files = std::move(parFilesBefore);
    CalibrationStore calibration(std::move(loadCalibration));
    MemoryRun run;
    run.status = runCases(format, console, files, calibration, errors);
    run.console = out.str();
    run.errors = errors.str();
    // The map can be moved out only now that runCases has finished with it.
    run.parFiles = std::move(files.files);
    return run;
}

MemoryRun runInMemory(const MatchFormat& format, const std::string& typed, const CalibrationTable& table,
                      std::map<std::string, std::string> parFilesBefore)
{
    // The loader refers to the caller's table and copies it when called; it is gone before this
    // call returns.
    return runInMemory(
        format, typed, [&table] { return table; }, std::move(parFilesBefore));
}
