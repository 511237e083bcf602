// Fuzz target: a case's JSON text, as karvo-case and the npm package read it.
// Every text is either refused with an error object or read as a case; a
// case is computed, and its outcome (or refusal) written as JSON that reads
// back as the same value, with and without the par tables. A refusal of the
// text itself carries the place of the fault within the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "case_json.h"
#include "fuzz_check.h"
#include "karvo/case.h"

namespace {

void expectReadBack(const nlohmann::ordered_json& written, const std::string& input)
{
    const std::string text = written.dump();
    const auto read = nlohmann::ordered_json::parse(text, nullptr, false);
    fuzzCheck(!read.is_discarded() && read == written, "the JSON written reads back as the same value", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto read = caseFromText(input);
    if (const auto* error = std::get_if<JsonEntryError>(&read)) {
        fuzzCheck(!error->reason.empty(), "a refusal gives its reason", input);
        if (error->line) fuzzCheck(*error->line >= 1 && error->column && *error->column >= 1, "a place from 1", input);
        expectReadBack(errorToJson(*error), input);
        return 0;
    }
    const karvo::Answer answer = karvo::computeCase(std::get<karvo::Case>(read));
    if (const auto* refusal = std::get_if<karvo::Refusal>(&answer)) {
        fuzzCheck(!refusal->reason.empty(), "a refused case gives its reason", input);
        expectReadBack(errorToJson(refusal->entry, refusal->reason, refusal->consoleRule), input);
        return 0;
    }
    const auto& outcome = std::get<karvo::Outcome>(answer);
    expectReadBack(outcomeToJson(outcome, true), input);
    const auto brief = outcomeToJson(outcome, false);
    fuzzCheck(!brief.contains("parTables") && brief["targets"].size() == outcome.targets.size(),
              "without par tables the outcome keeps its targets and leaves the tables out", input);
    return 0;
}
