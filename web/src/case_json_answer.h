#pragma once
// A case's JSON text in, its outcome's JSON text out (or the error object
// naming the entry), as karvo-case reads and writes them; `compute` turns the
// case read into the library's answer. And a case so far in, every rule its
// entries break out (karvo::checkCase), which needs no calibration.
#include <string>
#include <variant>

#include "case_json.h"
#include "karvo/case.h"

template <class Compute>
std::string answerAsJson(const std::string& text, bool parTables, Compute compute)
{
    const auto read = caseFromText(text);
    if (const auto* error = std::get_if<JsonEntryError>(&read)) return errorToJson(*error).dump();
    const karvo::Answer answer = compute(std::get<karvo::Case>(read));
    if (const auto* refusal = std::get_if<karvo::Refusal>(&answer))
        return errorToJson(refusal->entry, refusal->reason, refusal->consoleRule).dump();
    return outcomeToJson(std::get<karvo::Outcome>(answer), parTables).dump();
}

inline std::string checkAsJson(const std::string& text)
{
    const auto read = partialCaseFromText(text);
    if (const auto* error = std::get_if<JsonEntryError>(&read)) return errorToJson(*error).dump();
    return caseCheckToJson(karvo::checkCase(std::get<karvo::PartialCase>(read))).dump();
}
