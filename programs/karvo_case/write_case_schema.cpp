// Writes the JSON schema of karvo-case's cases and outcomes
// (docs/case.schema.json) from its template, every limit in it taken from the
// rule that owns it: the formats and their overs, the calibration sets the
// programs ship, the fewest overs each side,
// the most wickets at a stoppage, the most stoppages in team-1's innings, the
// wicket columns of a par table and the ranges of the programs' numbers. A
// placeholder of the template, "@name@", stands for one of them; one left
// unknown stops the writing.
//
//     karvo_case_schema TEMPLATE PROGRAMS > docs/case.schema.json
//
// PROGRAMS: the console programs in the order of the formats, parted by ';'
// (the build's own list).

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "case_core/entry_rules.h"
#include "curves/calibration_files.h"
#include "curves/match_formats.h"
#include "curves/scoring_curves.h"
#include "first_innings/first_innings_target.h"

namespace {

using Json = nlohmann::ordered_json;

std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// "a", "a or b", "a, b or c".
std::string alternatives(const std::vector<std::string>& items, const std::string& last)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? last : ", ";
        out += items[i];
    }
    return out;
}

struct Placeholders {
    std::map<std::string, Json> values;        // a string that is wholly "@name@" becomes the value
    std::map<std::string, std::string> texts;  // "@name@" within a text becomes the text
};

Placeholders placeholders(const std::vector<std::string>& programs)
{
    std::int32_t mostOvers = 0;
    for (const FormatFacts* format : formatFactsList) mostOvers = std::max(mostOvers, format->maxOvers);

    std::vector<std::string> overs;
    std::vector<std::string> described;
    Json formatOvers = Json::array();
    // The shorter formats' overs are limited further, by the format given.
    Json shorterFormats = Json::array();
    for (std::size_t i = 0; i < std::size(formatFactsList); ++i) {
        const FormatFacts& format = *formatFactsList[i];
        overs.push_back(std::to_string(format.maxOvers));
        described.push_back(std::to_string(format.maxOvers) + " for " + upper(format.name) + " (" + programs.at(i) +
                            ")");
        formatOvers.push_back(format.maxOvers);
        if (format.maxOvers < mostOvers) {
            Json rule;
            rule["if"]["properties"]["format"]["const"] = format.maxOvers;
            rule["if"]["required"] = Json::array({"format"});
            rule["then"]["properties"]["oversEach"]["maximum"] = format.maxOvers;
            rule["then"]["properties"]["team2Overs"]["anyOf"] =
                Json::array({Json{{"type", "null"}}, Json{{"maximum", format.maxOvers}}});
            shorterFormats.push_back(rule);
        }
    }

    // The calibration sets by name, null standing for the default; each with
    // what it is fitted on.
    Json setNames = Json::array();
    std::vector<std::string> setsDescribed;
    for (const ShippedCalibrationSet& set : calibrationSets) {
        setNames.push_back(set.name);
        // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict)
        // on a literal added to a temporary string.
        std::string line = "\"";
        line += set.name;
        line += "\" (";
        line += set.fittedOn;
        line += &set == &defaultCalibrationSet() ? "; the default, as when absent or null)" : ")";
        setsDescribed.push_back(line);
    }
    setNames.push_back(nullptr);

    Placeholders p;
    p.values["calibrationSetNames"] = setNames;
    p.values["int32Min"] = std::numeric_limits<std::int32_t>::min();
    p.values["int32Max"] = std::numeric_limits<std::int32_t>::max();
    // Team-1's runs are read in single precision.
    p.values["floatMax"] = static_cast<double>(std::numeric_limits<float>::max());
    p.values["mostOvers"] = mostOvers;
    p.values["fewestOversEach"] = fewestOversEach;
    p.values["mostWickets"] = mostWicketsAtStoppage;
    p.values["mostTeam1Stoppages"] = maxTeam1Stoppages;
    p.values["wicketColumns"] = wicketColumns;
    p.values["formatOvers"] = formatOvers;
    p.values["shorterFormats"] = shorterFormats;
    p.texts = {
        {"fewestOversEach", std::to_string(fewestOversEach)},
        {"mostWickets", std::to_string(mostWicketsAtStoppage)},
        {"mostTeam1Stoppages", std::to_string(maxTeam1Stoppages)},
        {"formatOversAlternatives", alternatives(overs, " or ")},
        {"formatList", alternatives(described, ", ")},
        {"programs", alternatives(programs, " and ")},
        {"calibrationSetList", alternatives(setsDescribed, " or ")},
    };
    return p;
}

struct UnknownPlaceholder {
    std::string text;
};

void fill(Json& node, const Placeholders& p)
{
    if (node.is_object() || node.is_array()) {
        for (Json& child : node) fill(child, p);
        return;
    }
    if (!node.is_string()) return;
    std::string text = node.get<std::string>();
    if (text.size() > 2 && text.front() == '@' && text.back() == '@' && text.find('@', 1) == text.size() - 1) {
        const auto value = p.values.find(text.substr(1, text.size() - 2));
        if (value == p.values.end()) throw UnknownPlaceholder{text};
        node = value->second;
        return;
    }
    for (const auto& [name, replacement] : p.texts) {
        const std::string mark = "@" + name + "@";
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size()))
            text.replace(at, mark.size(), replacement);
    }
    // Two '@' still in the text: a placeholder left unknown.
    const std::size_t left = text.find('@');
    if (left != std::string::npos && text.find('@', left + 1) != std::string::npos) throw UnknownPlaceholder{text};
    node = text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: karvo_case_schema TEMPLATE PROGRAMS\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "karvo_case_schema: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<std::string> programs;
    std::istringstream list(argv[2]);
    for (std::string program; std::getline(list, program, ';');) programs.push_back(program);
    if (programs.size() != std::size(formatFactsList)) {
        std::cerr << "karvo_case_schema: " << programs.size() << " programs for " << std::size(formatFactsList)
                  << " formats\n";
        return 1;
    }
    try {
        Json schema = Json::parse(in);
        fill(schema, placeholders(programs));
        std::cout << schema.dump(2) << "\n";
    } catch (const UnknownPlaceholder& unknown) {
        std::cerr << "karvo_case_schema: a placeholder not known in \"" << unknown.text << "\"\n";
        return 1;
    } catch (const Json::exception& error) {
        std::cerr << "karvo_case_schema: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return std::cout.flush() ? 0 : 1;
}
