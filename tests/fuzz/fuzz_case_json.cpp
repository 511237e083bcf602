// Fuzz target: a case's JSON text, as karvo-case and the npm package read it.
// Every text is either refused with an error object or read as a case; a
// case is computed, and its outcome (or refusal) written as JSON that reads
// back as the same value, with and without the par tables. A refusal of the
// text itself carries the place of the fault within the text. Read as a case
// so far, the same text breaks no rule of its entries when it is computed
// (but for team-2's score where the chase went on without asking it), and
// some rule when it is refused for an entry's rule.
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
    const auto partial = partialCaseFromText(input);
    fuzzCheck(std::holds_alternative<karvo::PartialCase>(partial), "a whole case reads as a case so far", input);
    const karvo::CaseCheck check = karvo::checkCase(std::get<karvo::PartialCase>(partial));
    expectReadBack(caseCheckToJson(check), input);
    if (const auto* refusal = std::get_if<karvo::Refusal>(&answer)) {
        // Refused for an entry missing, or on figures the arithmetic stops
        // at, the case may break no rule; refused for an entry's rule, the
        // check finds that rule first.
        const bool entryMissing = refusal->reason.starts_with("needed") || refusal->entry == "team2Score";
        if (!entryMissing && refusal->entry != "case")
            fuzzCheck(!check.broken.empty() && check.broken.front().entry == refusal->entry &&
                          check.broken.front().reason == refusal->reason,
                      "a case refused for an entry's rule breaks that rule first", input);
    } else {
        // Whether the chase needs team-2's score takes the arithmetic, so the
        // check holds a score to its rule wherever the chase's stoppages end,
        // where computeCase may not ask for it; nothing else may be broken.
        const bool onlyAnUnaskedScore = check.broken.size() == 1 && check.broken.front().entry == "team2Score";
        fuzzCheck(check.broken.empty() || onlyAnUnaskedScore,
                  "a case computed breaks no rule of its entries but a score it did not ask for", input);
    }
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
