// What the npm module sees of the library: a case as JSON text in, its
// outcome (or the error object naming the entry) as JSON text out, in the
// format karvo-case reads and writes (docs/case.schema.json). The text is
// turned into objects on the JavaScript side (web/npm/index.js).
#include <emscripten/bind.h>
#include <string>
#include <variant>

#include "case_json.h"
#include "karvo/case.h"

namespace {

std::string computeCaseJson(const std::string& text, bool parTables)
{
    const auto read = caseFromText(text);
    if (const auto* error = std::get_if<JsonEntryError>(&read)) return errorToJson(*error).dump();
    const karvo::Answer answer = karvo::computeCase(std::get<karvo::Case>(read));
    if (const auto* refusal = std::get_if<karvo::Refusal>(&answer))
        return errorToJson(refusal->entry, refusal->reason, refusal->consoleRule).dump();
    return outcomeToJson(std::get<karvo::Outcome>(answer), parTables).dump();
}

}  // namespace

EMSCRIPTEN_BINDINGS(karvo_case_module)
{
    emscripten::function("computeCaseJson", &computeCaseJson);
}
