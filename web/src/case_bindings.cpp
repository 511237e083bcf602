// What the npm module sees of the library: a case as JSON text in, its
// outcome (or the error object naming the entry) as JSON text out, in the
// format karvo-case reads and writes (docs/case.schema.json), with the
// calibration files built in. The text is turned into objects on the
// JavaScript side (web/npm/index.js).
#include <emscripten/bind.h>
#include <string>

#include "case_json_answer.h"

namespace {

std::string computeCaseJson(const std::string& text, bool parTables)
{
    return answerAsJson(text, parTables, [](const karvo::Case& match) { return karvo::computeCase(match); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(karvo_case_module)
{
    emscripten::function("checkCaseJson", &checkAsJson);
    emscripten::function("computeCaseJson", &computeCaseJson);
}
