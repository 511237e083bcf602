#pragma once
// One whole run of a program for the dialogue fuzz targets: `typed` on
// standard input, the given calibration table, and par files in memory that
// hold a line from an earlier run. The run must end with status 0 and nothing
// on the error stream, or status 1 and one line there; each par file must
// hold its earlier line or one whole table; the message must say why the
// program stopped, quoting only what was typed, escaped and cut short; and no
// step may make a
// not-a-number, which traps here as a floating-point exception.

#include <fenv.h>

#include <string>

#include "curves/calibration_table.h"
#include "driver/calibration_search.h"
#include "fuzz_check.h"
#include "support/memory_run.h"
#include "support/par_table_shape.h"
#include "support/stop_message.h"

inline const CalibrationTable& fixtureTable()
{
    static const CalibrationTable table = loadCalibrationFile(KARVO_FUZZ_CALIBRATION);
    return table;
}

// Not-a-number made anywhere in the run stops it with SIGFPE.
struct TrapNotANumber {
    TrapNotANumber()
    {
        feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(FE_INVALID);
    }
    ~TrapNotANumber() { fedisableexcept(FE_INVALID); }
};

inline void checkDialogueRun(const MatchFormat& format, const std::string& typed, const CalibrationTable& table)
{
    const std::string earlier = "tables of an earlier run\n";
    MemoryRun run;
    {
        TrapNotANumber trap;
        run = runInMemory(format, typed, table, {{"PARBALL", earlier}, {"PAROVER", earlier}});
    }

    const int status = run.status;
    const std::string& message = run.errors;
    if (status == 0) {
        fuzzCheck(message.empty(), "status 0 with a message", message);
    } else {
        fuzzCheck(status == 1, "a status other than 0 or 1", std::to_string(status));
        fuzzCheck(!message.empty() && message.back() == '\n' && message.find('\n') == message.size() - 1,
                  "a stop without exactly one message line", message);
        const std::string fault = stopMessageFault(message.substr(0, message.size() - 1), typed);
        fuzzCheck(fault.empty(), ("stop message: " + fault).c_str(), message);
    }
    for (const auto& [name, content] : run.parFiles) {
        fuzzCheck(name == "PARBALL" || name == "PAROVER", "a file other than the par files", name);
        if (content != earlier) {
            const std::string fault = parTableFault(name, content);
            fuzzCheck(fault.empty(), (name + " is not one whole table: " + fault).c_str(), content);
        }
    }
}
