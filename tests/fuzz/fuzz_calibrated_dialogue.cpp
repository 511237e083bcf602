// Fuzz target: a whole run of either program on a calibration file of any
// percents the reader accepts, with the same expectations as
// fuzz_dialogue.cpp. The input is
//
//   byte 0        bit 0: the 20-over program when set; bits 1-4: edit count
//   8 bytes each  edits of the fixture table: kind (one cell, a column of one
//                 band, or a column of every band), row (2 bytes), column,
//                 value (the 4 bytes of a single-precision number; one that
//                 is not finite leaves the table as it is)
//   the rest      what is typed on standard input
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_dialogue_run.h"

namespace {

constexpr std::size_t editSize = 8;

void applyEdit(CalibrationTable& table, const std::uint8_t* edit)
{
    const unsigned kind = edit[0] % 3;
    const unsigned row = (static_cast<unsigned>(edit[1]) << 8 | edit[2]) % calibrationRows;
    const unsigned column = edit[3] % valuesPerRecord;
    float value = 0.0f;
    std::memcpy(&value, edit + 4, sizeof value);
    if (!std::isfinite(value)) return;  // the reader refuses such an entry
    auto& rows = table.rows;
    if (kind == 0) {
        rows[row][column] = value;
        return;
    }
    const unsigned first = kind == 1 ? row / rowsPerBand * rowsPerBand : 0;
    const unsigned last = kind == 1 ? first + rowsPerBand : calibrationRows;
    for (unsigned r = first; r < last; ++r) rows[r][column] = value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const MatchFormat& format = data[0] & 1u ? t20Format : odiFormat;
    const std::size_t edits = (data[0] >> 1) & 15u;
    if (size < 1 + edits * editSize) return 0;
    CalibrationTable table = fixtureTable();
    for (std::size_t i = 0; i < edits; ++i) applyEdit(table, data + 1 + i * editSize);
    const std::size_t start = 1 + edits * editSize;
    const std::string typed(reinterpret_cast<const char*>(data + start), size - start);

    checkDialogueRun(format, typed, table);
    return 0;
}
