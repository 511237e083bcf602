// Fuzz target: the bytes of a calibration file. The reader either fills 600
// rows of finite numbers or stops with one line naming the file; line ends
// written as carriage return and line feed, and tabs for blanks, read the
// same as the plain file.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "curves/calibration_table.h"
#include "fuzz_check.h"
#include "ground/stop.h"
#include "support/stop_message.h"

namespace {

const char* const fileName = "D502014";

std::optional<CalibrationTable> readOrStop(const std::string& text)
{
    std::istringstream in(text);
    try {
        return readCalibrationTable(in, fileName);
    } catch (const StopProgram& stop) {
        const std::string message = stop.what();
        fuzzCheck(message.find(fileName) != std::string::npos, "the stop message does not name the file", message);
        const std::string fault = judgeStopMessage(message).fault;
        fuzzCheck(fault.empty(), ("stop message: " + fault).c_str(), message);
        return std::nullopt;
    }
}

std::string replaced(const std::string& text, char from, const std::string& to)
{
    std::string result;
    for (const char c : text) {
        if (c == from)
            result += to;
        else
            result += c;
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<CalibrationTable> table = readOrStop(text);
    if (table)
        for (const auto& row : table->rows)
            for (const float value : row) fuzzCheck(std::isfinite(value), "a value that is not finite", text);

    // Only blanks and line ends are changed, so the outcome must not be.
    for (const std::string& variant : {replaced(text, '\n', "\r\n"), replaced(text, ' ', "\t")}) {
        const std::optional<CalibrationTable> same = readOrStop(variant);
        fuzzCheck(same.has_value() == table.has_value(), "another line end or blank changes the outcome", text);
        if (table)
            fuzzCheck(std::memcmp(same->rows.data(), table->rows.data(), sizeof table->rows) == 0,
                      "another line end or blank changes the table", text);
    }
    return 0;
}
