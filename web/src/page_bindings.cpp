// The page's engine: the npm module's, but handed the text of the one
// calibration file a case needs instead of having all of them built in. On a
// slow link at the ground the page fetches that file alone, a quarter of the
// calibration bytes, before its first figure.
#include <emscripten/bind.h>
#include <string>

#include "case_json_answer.h"

namespace {

std::string computeCaseJsonWith(const std::string& text, bool parTables, const std::string& calibrationText)
{
    return answerAsJson(text, parTables,
                        [&](const karvo::Case& match) { return karvo::computeCase(match, calibrationText); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(karvo_page_module)
{
    emscripten::function("checkCaseJson", &checkAsJson);
    emscripten::function("computeCaseJsonWith", &computeCaseJsonWith);
}
