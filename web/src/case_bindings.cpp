// What the npm module sees of the library: a case as JSON text in, its
// outcome (or the error object naming the entry) as JSON text out, in the
// format karvo-case reads and writes (docs/case.schema.json), with the
// calibration files built in, or a calibration file's text given with the
// case. The text is turned into objects on the JavaScript side
// (web/npm/index.js).
#include <emscripten/bind.h>
#include <string>

#include "case_json_answer.h"

namespace {

// `calibrationText`: a calibration file's text, or "" for the calibration
// the case names.
std::string computeCaseJson(const std::string& text, bool parTables, const std::string& calibrationText)
{
    return answerAsJson(text, parTables, [&calibrationText](const karvo::Case& match) {
        return calibrationText.empty() ? karvo::computeCase(match) : karvo::computeCase(match, calibrationText);
    });
}

}  // namespace

EMSCRIPTEN_BINDINGS(karvo_case_module)
{
    emscripten::function("checkCaseJson", &checkAsJson);
    emscripten::function("computeCaseJson", &computeCaseJson);
}
