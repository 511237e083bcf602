// Fuzz target: a whole run of one program (KARVO_FUZZ_FORMAT) with the bytes
// as everything typed on standard input, the fixture calibration file
// (KARVO_FUZZ_CALIBRATION) and the par files in memory, each holding a line
// from an earlier run. The run must end with status 0 and nothing on the
// error stream, or status 1 and one line there; each par file must hold its
// earlier line or one whole table; and no step may make a not-a-number,
// which traps here as a floating-point exception.
#include <fenv.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "curves/calibration_table.h"
#include "driver/case_flow.h"
#include "fuzz_check.h"
#include "support/par_table_shape.h"

namespace {

const MatchFormat& format = KARVO_FUZZ_FORMAT;

const CalibrationTable& fixtureTable()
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CalibrationTable& table = fixtureTable();
    const std::string typed(reinterpret_cast<const char*>(data), size);
    std::istringstream in(typed);
    std::ostringstream out;
    std::ostringstream errors;
    Console console(in, out);
    MemoryParScoreFiles files;
    const std::string earlier = "tables of an earlier run\n";
    files.files = {{"PARBALL", earlier}, {"PAROVER", earlier}};
    CalibrationStore calibration([&table] { return table; });

    int status = 0;
    {
        TrapNotANumber trap;
        status = runCases(format, console, files, calibration, errors);
    }

    const std::string message = errors.str();
    if (status == 0) {
        fuzzCheck(message.empty(), "status 0 with a message", message);
    } else {
        fuzzCheck(status == 1, "a status other than 0 or 1", std::to_string(status));
        fuzzCheck(!message.empty() && message.back() == '\n' && message.find('\n') == message.size() - 1,
                  "a stop without exactly one message line", message);
    }
    for (const auto& [name, content] : files.files) {
        fuzzCheck(name == "PARBALL" || name == "PAROVER", "a file other than the par files", name);
        if (content != earlier) {
            const std::string fault = parTableFault(name, content);
            fuzzCheck(fault.empty(), (name + " is not one whole table: " + fault).c_str(), content);
        }
    }
    return 0;
}
