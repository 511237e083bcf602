#pragma once
// A case read from JSON and its outcome written as JSON, in the format
// docs/case.schema.json describes (examples in docs/case-format.md).

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "karvo/case.h"

// The largest case read, in bytes. The largest case the dialogue takes in
// practice (32 stoppages in each innings) is under 10 KB; a limit keeps the
// memory a hostile input can claim to a few times this.
inline constexpr std::size_t largestCaseBytes = std::size_t{1} << 20;

// An entry of the JSON that is missing, of the wrong kind or unknown, or
// text that is not JSON, with its place (line and column from 1, the column
// counted in bytes) where there is one.
struct JsonEntryError {
    std::string entry;
    std::string reason;
    std::optional<long> line;
    std::optional<long> column;
};

// Throws JsonEntryError naming the entry.
karvo::Case caseFromJson(const nlohmann::ordered_json& json);

// A case from its text: the JSON is read strictly (nothing after the value,
// no key twice, no number beyond a double's range, at most largestCaseBytes)
// and then as caseFromJson reads it.
std::variant<karvo::Case, JsonEntryError> caseFromText(std::string_view text);

// A case so far (karvo::PartialCase), read as a case is but with any entry
// missing; and what karvo::checkCase finds in it, as JSON: {"broken": [each
// rule broken: entry, rule, reason, clashesWith when it relates two entries,
// value, limit], "team2Asks": [{"cutTo", "penaltyRuns"} for each team-2
// stoppage], "notices": [...]}.
karvo::PartialCase partialCaseFromJson(const nlohmann::ordered_json& json);
std::variant<karvo::PartialCase, JsonEntryError> partialCaseFromText(std::string_view text);
nlohmann::ordered_json caseCheckToJson(const karvo::CaseCheck& check);

// The error of a case larger than largestCaseBytes.
JsonEntryError caseTooLarge();

// Whether a reading error is about the text itself (not JSON, too large)
// rather than an entry of a case.
bool isTextError(const JsonEntryError& error);

// parTables leaves out the par tables and the files' text when false.
nlohmann::ordered_json outcomeToJson(const karvo::Outcome& outcome, bool parTables = true);
nlohmann::ordered_json errorToJson(const std::string& entry, const std::string& reason,
                                   const std::string& consoleRule = "");
nlohmann::ordered_json errorToJson(const JsonEntryError& error);
