// Fuzz target: a whole run of one program (KARVO_FUZZ_FORMAT) with the bytes
// as everything typed on standard input and the fixture calibration file
// (KARVO_FUZZ_CALIBRATION); the expectations are those of checkDialogueRun.
#include <cstdint>
#include <string>

#include "fuzz_dialogue_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkDialogueRun(KARVO_FUZZ_FORMAT, std::string(reinterpret_cast<const char*>(data), size), fixtureTable());
    return 0;
}
