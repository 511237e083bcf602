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

std::string computeCaseJson(const std::string& text)
{
    const nlohmann::ordered_json input = nlohmann::ordered_json::parse(text, nullptr, false);
    if (input.is_discarded()) return errorToJson("", "the case is not JSON").dump();
    karvo::Case match;
    try {
        match = caseFromJson(input);
    } catch (const JsonEntryError& error) {
        return errorToJson(error.entry, error.reason).dump();
    }
    const karvo::Answer answer = karvo::computeCase(match);
    if (const auto* refusal = std::get_if<karvo::Refusal>(&answer))
        return errorToJson(refusal->entry, refusal->reason, refusal->consoleRule).dump();
    return outcomeToJson(std::get<karvo::Outcome>(answer)).dump();
}

}  // namespace

EMSCRIPTEN_BINDINGS(karvo_case_module)
{
    emscripten::function("computeCaseJson", &computeCaseJson);
}
