#pragma once
// A whole run of the case driver with neither console nor disk: what is
// typed comes from a string, the console output and the error stream go to
// strings, and PARBALL and PAROVER are kept in memory. The tests and the
// fuzz targets run the dialogue this way.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "curves/calibration_table.h"
#include "driver/match_format.h"

struct MemoryRun {
    std::string console;                          // everything the run wrote to its console
    std::string errors;                           // the message of a run that had to stop, else ""
    int status = 0;                               // the exit status the program would have
    std::map<std::string, std::string> parFiles;  // by name, as the run left them

    // A par file's content, "" when the run never wrote it.
    std::string parFile(std::string_view name) const;
};

// Runs cases on `typed` until the user declines another or the run stops.
// The calibration table is loaded when a case first needs it, as the
// programs read their file; `parFilesBefore` is what the par files held
// before the run.
MemoryRun runInMemory(const MatchFormat& format, const std::string& typed,
                      std::function<CalibrationTable()> loadCalibration,
                      std::map<std::string, std::string> parFilesBefore = {});

// The same with a table already in hand.
MemoryRun runInMemory(const MatchFormat& format, const std::string& typed, const CalibrationTable& table,
                      std::map<std::string, std::string> parFilesBefore = {});
