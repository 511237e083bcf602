#pragma once
// A case read from JSON and its outcome written as JSON, in the format
// docs/case.schema.json describes (examples in docs/case-format.md).

#include <nlohmann/json.hpp>
#include <string>

#include "karvo/case.h"

// An entry of the JSON that is missing, of the wrong kind or unknown.
struct JsonEntryError {
    std::string entry;
    std::string reason;
};

// Throws JsonEntryError naming the entry.
karvo::Case caseFromJson(const nlohmann::ordered_json& json);

nlohmann::ordered_json outcomeToJson(const karvo::Outcome& outcome);
nlohmann::ordered_json errorToJson(const std::string& entry, const std::string& reason,
                                   const std::string& consoleRule = "");
