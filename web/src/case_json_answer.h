#pragma once
// A case's JSON text in, its outcome's JSON text out (or the error object
// naming the entry), as karvo-case reads and writes them; `compute` turns the
// case read into the library's answer.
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
