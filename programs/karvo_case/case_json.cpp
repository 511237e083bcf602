#include "case_json.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "curves/match_formats.h"

namespace {

// A format is named by its overs, as the description of the formats has them.
bool describedFormat(std::int32_t overs)
{
    for (const FormatFacts* format : formatFactsList)
        if (format->maxOvers == overs) return true;
    return false;
}

// One kind of JSON value for reading and writing: the outcome keeps its
// entries in order, and a second kind would double the code of the engine
// the web page loads.
using json = nlohmann::ordered_json;

[[noreturn]] void fault(const std::string& entry, const std::string& reason)
{
    throw JsonEntryError{entry, reason};
}

// An object whose keys are all among `known`: a misspelt entry would else be
// left out without a word.
void expectObject(const json& value, const std::string& entry, std::initializer_list<std::string_view> known)
{
    if (!value.is_object()) fault(entry, "must be an object");
    for (const auto& [key, item] : value.items()) {
        bool found = false;
        for (const std::string_view name : known) found = found || key == name;
        if (!found) fault(entry.empty() ? key : entry + "." + key, "is not an entry of a case");
    }
}

std::string child(const std::string& entry, std::string_view key)
{
    return entry.empty() ? std::string(key) : entry + "." + std::string(key);
}

// A whole number within the range the console reads (32 bits).
std::int32_t wholeNumber(const json& value, const std::string& entry)
{
    if (!value.is_number_integer()) fault(entry, "must be a whole number");
    const bool negative = value.is_number_unsigned() ? false : value.get<std::int64_t>() < 0;
    if (negative ? value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min()
                 : value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        fault(entry, "is outside the range the programs read (-2147483648 to 2147483647)");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

const json& required(const json& object, std::string_view key, const std::string& entry)
{
    const auto found = object.find(key);
    if (found == object.end()) fault(child(entry, key), "is missing");
    return *found;
}

karvo::Overs oversOf(const json& value, const std::string& entry)
{
    expectObject(value, entry, {"overs", "balls"});
    return {wholeNumber(required(value, "overs", entry), child(entry, "overs")),
            wholeNumber(required(value, "balls", entry), child(entry, "balls"))};
}

const json* optionalEntry(const json& object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const json& listOf(const json& object, std::string_view key)
{
    static const json empty = json::array();
    const json* list = optionalEntry(object, key);
    if (!list) return empty;
    if (!list->is_array()) fault(std::string(key), "must be a list");
    return *list;
}

nlohmann::ordered_json oversJson(std::int64_t balls)
{
    return {{"overs", balls / karvo::ballsPerOver}, {"balls", balls % karvo::ballsPerOver}};
}

}  // namespace

karvo::Case caseFromJson(const json& value)
{
    expectObject(value, "",
                 {"format", "oversEach", "team1Stoppages", "team1Runs", "team2Overs", "team2Stoppages", "team2Score"});
    karvo::Case match;
    const std::int32_t format = wholeNumber(required(value, "format", ""), "format");
    if (!describedFormat(format)) fault("format", "must be 50 (ODI) or 20 (T20)");
    match.format = static_cast<karvo::Format>(format);
    match.oversEach = wholeNumber(required(value, "oversEach", ""), "oversEach");

    const json& team1 = listOf(value, "team1Stoppages");
    for (std::size_t i = 0; i < team1.size(); ++i) {
        const std::string entry = "team1Stoppages[" + std::to_string(i) + "]";
        expectObject(team1[i], entry, {"at", "wickets", "cutTo"});
        match.team1Stoppages.push_back({oversOf(required(team1[i], "at", entry), child(entry, "at")),
                                        wholeNumber(required(team1[i], "wickets", entry), child(entry, "wickets")),
                                        oversOf(required(team1[i], "cutTo", entry), child(entry, "cutTo"))});
    }

    const json& runs = required(value, "team1Runs", "");
    if (!runs.is_number()) fault("team1Runs", "must be a number");
    const double runsValue = runs.get<double>();
    if (!std::isfinite(static_cast<float>(runsValue)))
        fault("team1Runs", "is too large for the programs' single-precision figures");
    match.team1Runs = static_cast<float>(runsValue);

    if (const json* overs = optionalEntry(value, "team2Overs")) match.team2Overs = wholeNumber(*overs, "team2Overs");

    const json& team2 = listOf(value, "team2Stoppages");
    for (std::size_t i = 0; i < team2.size(); ++i) {
        const std::string entry = "team2Stoppages[" + std::to_string(i) + "]";
        expectObject(team2[i], entry, {"at", "wickets", "cutTo", "penaltyRuns"});
        karvo::Team2Stoppage stop;
        stop.at = oversOf(required(team2[i], "at", entry), child(entry, "at"));
        stop.wickets = wholeNumber(required(team2[i], "wickets", entry), child(entry, "wickets"));
        if (const json* cut = optionalEntry(team2[i], "cutTo")) stop.cutTo = oversOf(*cut, child(entry, "cutTo"));
        if (const json* penalty = optionalEntry(team2[i], "penaltyRuns"))
            stop.penaltyRuns = wholeNumber(*penalty, child(entry, "penaltyRuns"));
        match.team2Stoppages.push_back(stop);
    }

    if (const json* score = optionalEntry(value, "team2Score")) match.team2Score = wholeNumber(*score, "team2Score");
    return match;
}

nlohmann::ordered_json outcomeToJson(const karvo::Outcome& outcome)
{
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    for (const karvo::Target& target : outcome.targets) {
        nlohmann::ordered_json item = {{"step", std::string(karvo::stepName(target.step))},
                                       {"runs", target.runs},
                                       {"overs", oversJson(target.forBalls)},
                                       {"balls", target.forBalls},
                                       {"shownInFull", target.shownInFull}};
        if (target.team2Stoppage >= 0) item["team2Stoppage"] = target.team2Stoppage;
        item["shown"] = target.shown;
        targets.push_back(item);
    }
    nlohmann::ordered_json result = nullptr;
    if (outcome.result) {
        const karvo::Result& r = *outcome.result;
        result = {{"tie", r.tie}, {"parScore", r.parScore}, {"team2Score", r.team2Score}};
        if (!r.tie) {
            result["winner"] = r.winner;
            result["margin"] = r.margin;
            result["shownInFull"] = r.shownInFull;
        }
        result["shown"] = r.shown;
    }
    nlohmann::ordered_json tables = nlohmann::ordered_json::array();
    for (const karvo::ParTable& table : outcome.parTables) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const karvo::ParRow& row : table.rows) rows.push_back({{"balls", row.balls}, {"par", row.par}});
        tables.push_back({{"fromBalls", table.fromBalls},
                          {"toBalls", table.toBalls},
                          {"wicketNumbers", table.wicketNumbers},
                          {"rows", rows}});
    }
    return {{"targets", targets},
            {"result", result},
            {"parTables", tables},
            {"parBall", outcome.parBall},
            {"parOver", outcome.parOver}};
}

nlohmann::ordered_json errorToJson(const std::string& entry, const std::string& reason, const std::string& consoleRule)
{
    nlohmann::ordered_json error = {{"entry", entry}, {"reason", reason}};
    if (!consoleRule.empty()) error["consoleRule"] = consoleRule;
    return {{"error", error}};
}
