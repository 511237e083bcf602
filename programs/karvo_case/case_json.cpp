#include "case_json.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "curves/calibration_files.h"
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
    throw JsonEntryError{entry, reason, std::nullopt, std::nullopt};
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

constexpr std::string_view outsideWholeRange = "is outside the range the programs read (-2147483648 to 2147483647)";

// A whole number within the range the console reads (32 bits). A number
// written with a fraction of zero (20.0) is whole, as JSON writers of many
// languages write a whole number held as a floating-point value.
std::int32_t wholeNumber(const json& value, const std::string& entry)
{
    constexpr auto least = std::numeric_limits<std::int32_t>::min();
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number != std::trunc(number)) fault(entry, "must be a whole number");
        if (number < least || number > most) fault(entry, std::string(outsideWholeRange));
        return static_cast<std::int32_t>(number);
    }
    if (!value.is_number_integer()) fault(entry, "must be a whole number");
    const bool negative = value.is_number_unsigned() ? false : value.get<std::int64_t>() < 0;
    if (negative ? value.get<std::int64_t>() < least : value.get<std::uint64_t>() > static_cast<std::uint64_t>(most))
        fault(entry, std::string(outsideWholeRange));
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

// Text taken from the input (a key, the bytes the JSON reader read last, a
// file's path) may hold bytes that are not UTF-8, which JSON cannot carry:
// each is written as U+FFFD, the replacement character.
std::string asUtf8(const std::string& text)
{
    return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

// A figure the programs' 32-bit arithmetic cut at its bound is written as
// null: the number itself would look like a real target.
json figure(std::int64_t value, bool tooWide)
{
    return tooWide ? json(nullptr) : json(value);
}

// The place of a byte (from 0) as a line and a column, both from 1.
std::pair<long, long> placeOf(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto line = static_cast<long>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    const auto column = static_cast<long>(lineStart == std::string_view::npos ? offset : offset - lineStart - 1) + 1;
    return {line, column};
}

// The JSON reader's complaint without its code and place, which the error
// gives on its own.
std::string plainParseMessage(std::string message)
{
    if (message.rfind("[json.exception.", 0) == 0) message.erase(0, message.find("] ") + 2);
    if (message.rfind("parse error", 0) == 0) {
        const std::size_t colon = message.find(": ");
        if (colon != std::string::npos) message.erase(0, colon + 2);
    }
    return message;
}

// Builds the JSON value while it is read, knowing the entry each value is
// for, so that a key given twice or a number beyond range is refused by
// name rather than taken or lost without a word.
class StrictBuilder : public nlohmann::json_sax<json> {
public:
    explicit StrictBuilder(std::string_view text) : text_(text) {}

    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t&) override { return put(value); }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t& value) override { return put(json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        if (open_.back().value->contains(name)) {
            keys_.back() = name;
            error_ = JsonEntryError{entryHere(), "is given twice", std::nullopt, std::nullopt};
            return false;
        }
        keys_.back() = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& fault) override
    {
        // The reader counts the byte it stopped at from 1.
        const auto [line, column] = placeOf(text_, position > 0 ? position - 1 : 0);
        if (fault.id == 406)
            error_ = JsonEntryError{entryHere(), "is a number beyond the range any figure can take", line, column};
        else
            error_ = JsonEntryError{"", "the case is not JSON: " + plainParseMessage(fault.what()), line, column};
        return false;
    }

    json& root() { return root_; }
    const std::optional<JsonEntryError>& error() const { return error_; }

private:
    struct Level {
        json* value;
    };

    // The entry the next value is for, as the errors name it
    // ("team2Stoppages[1].cutTo").
    std::string entryHere() const
    {
        std::string entry;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            // Appended piece by piece: g++ 12 at -O2 takes "[" + a temporary
            // string for an overlapping copy and warns (-Wrestrict).
            if (open_[i].value->is_array()) {
                entry += '[';
                entry += std::to_string(open_[i].value->size());
                entry += ']';
            } else {
                if (!entry.empty()) entry += '.';
                entry += keys_[i];
            }
        }
        return entry;
    }

    json* place(json&& value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& parent = *open_.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        return &(parent[keys_.back()] = std::move(value));
    }

    bool put(json&& value)
    {
        place(std::move(value));
        return true;
    }

    bool open(json&& container)
    {
        json* placed = place(std::move(container));
        open_.push_back({placed});
        keys_.emplace_back();
        return true;
    }

    bool close()
    {
        open_.pop_back();
        keys_.pop_back();
        return true;
    }

    std::string_view text_;
    json root_;
    std::vector<Level> open_;
    std::vector<std::string> keys_;
    std::optional<JsonEntryError> error_;
};

}  // namespace

JsonEntryError caseTooLarge()
{
    return {"", "the case is larger than " + std::to_string(largestCaseBytes) + " bytes, the most a case may take",
            std::nullopt, std::nullopt};
}

namespace {

// The text read strictly and its value read as `read` reads it.
template <class Value, class Read>
std::variant<Value, JsonEntryError> readText(std::string_view text, Read read)
{
    if (text.size() > largestCaseBytes) return caseTooLarge();
    // The JSON reader takes a NUL byte for the end of the text, and would
    // leave whatever follows it unread.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const auto [line, column] = placeOf(text, nul);
        return JsonEntryError{"", "the case is not JSON: a NUL byte", line, column};
    }
    StrictBuilder builder(text);
    json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true, false);
    if (builder.error()) return *builder.error();
    try {
        return read(builder.root());
    } catch (const JsonEntryError& error) {
        return error;
    }
}

}  // namespace

std::variant<karvo::Case, JsonEntryError> caseFromText(std::string_view text)
{
    return readText<karvo::Case>(text, [](const json& value) { return caseFromJson(value); });
}

std::variant<karvo::PartialCase, JsonEntryError> partialCaseFromText(std::string_view text)
{
    return readText<karvo::PartialCase>(text, [](const json& value) { return partialCaseFromJson(value); });
}

bool isTextError(const JsonEntryError& error)
{
    return error.entry.empty();
}

namespace {

// A case's entries in the order of the format, each refused at its first
// fault; an entry a whole case needs is refused as missing too unless the
// case is `partial`, a case so far.
karvo::PartialCase readCase(const json& value, bool partial)
{
    const auto entryOf = [partial](const json& object, std::string_view key, const std::string& entry) {
        return partial ? optionalEntry(object, key) : &required(object, key, entry);
    };
    expectObject(value, "",
                 {"format", "players", "calibrationFile", "oversEach", "team1Stoppages", "team1Runs", "team2Overs",
                  "team2Stoppages", "team2Score"});
    karvo::PartialCase match;
    const std::int32_t format = wholeNumber(required(value, "format", ""), "format");
    if (!describedFormat(format)) fault("format", "must be " + std::string(formatChoices));
    match.format = static_cast<karvo::Format>(format);
    // The default calibration set unless another is asked for, by name.
    if (const json* players = optionalEntry(value, "players")) {
        if (!players->is_string() || !calibrationSetNamed(players->get<std::string>()))
            fault("players", calibrationSetNameRule());
        match.players = players->get<std::string>();
    }
    if (const json* file = optionalEntry(value, "calibrationFile")) {
        if (!file->is_string() || file->get<std::string>().empty())
            fault("calibrationFile", "must be the path of a calibration file");
        match.calibrationFile = file->get<std::string>();
    }
    if (const json* overs = entryOf(value, "oversEach", "")) match.oversEach = wholeNumber(*overs, "oversEach");

    const json& team1 = listOf(value, "team1Stoppages");
    for (std::size_t i = 0; i < team1.size(); ++i) {
        const std::string entry = "team1Stoppages[" + std::to_string(i) + "]";
        expectObject(team1[i], entry, {"at", "wickets", "cutTo"});
        karvo::PartialTeam1Stoppage stop;
        if (const json* at = entryOf(team1[i], "at", entry)) stop.at = oversOf(*at, child(entry, "at"));
        if (const json* wickets = entryOf(team1[i], "wickets", entry))
            stop.wickets = wholeNumber(*wickets, child(entry, "wickets"));
        if (const json* cut = entryOf(team1[i], "cutTo", entry)) stop.cutTo = oversOf(*cut, child(entry, "cutTo"));
        match.team1Stoppages.push_back(stop);
    }

    if (const json* runs = entryOf(value, "team1Runs", "")) {
        if (!runs->is_number()) fault("team1Runs", "must be a number");
        const double runsValue = runs->get<double>();
        // Beyond the largest single-precision figure the runs would round to
        // infinity.
        if (std::fabs(runsValue) > std::numeric_limits<float>::max())
            fault("team1Runs", "is too large for the programs' single-precision figures");
        match.team1Runs = static_cast<float>(runsValue);
    }

    if (const json* overs = optionalEntry(value, "team2Overs")) match.team2Overs = wholeNumber(*overs, "team2Overs");

    const json& team2 = listOf(value, "team2Stoppages");
    for (std::size_t i = 0; i < team2.size(); ++i) {
        const std::string entry = "team2Stoppages[" + std::to_string(i) + "]";
        expectObject(team2[i], entry, {"at", "wickets", "cutTo", "penaltyRuns"});
        karvo::PartialTeam2Stoppage stop;
        if (const json* at = entryOf(team2[i], "at", entry)) stop.at = oversOf(*at, child(entry, "at"));
        if (const json* wickets = entryOf(team2[i], "wickets", entry))
            stop.wickets = wholeNumber(*wickets, child(entry, "wickets"));
        if (const json* cut = optionalEntry(team2[i], "cutTo")) stop.cutTo = oversOf(*cut, child(entry, "cutTo"));
        if (const json* penalty = optionalEntry(team2[i], "penaltyRuns"))
            stop.penaltyRuns = wholeNumber(*penalty, child(entry, "penaltyRuns"));
        match.team2Stoppages.push_back(stop);
    }

    if (const json* score = optionalEntry(value, "team2Score")) match.team2Score = wholeNumber(*score, "team2Score");
    return match;
}

}  // namespace

karvo::Case caseFromJson(const json& value)
{
    // Read as a whole case, every entry it needs is there.
    const karvo::PartialCase read = readCase(value, false);
    karvo::Case match;
    match.format = read.format;
    match.players = read.players;
    match.calibrationFile = read.calibrationFile;
    match.oversEach = *read.oversEach;
    for (const karvo::PartialTeam1Stoppage& stop : read.team1Stoppages)
        match.team1Stoppages.push_back({*stop.at, *stop.wickets, *stop.cutTo});
    match.team1Runs = *read.team1Runs;
    match.team2Overs = read.team2Overs;
    for (const karvo::PartialTeam2Stoppage& stop : read.team2Stoppages)
        match.team2Stoppages.push_back({*stop.at, *stop.wickets, stop.cutTo, stop.penaltyRuns});
    match.team2Score = read.team2Score;
    return match;
}

karvo::PartialCase partialCaseFromJson(const json& value)
{
    return readCase(value, true);
}

nlohmann::ordered_json outcomeToJson(const karvo::Outcome& outcome, bool parTables)
{
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    for (const karvo::Target& target : outcome.targets) {
        nlohmann::ordered_json item = {{"step", std::string(karvo::stepName(target.step))},
                                       {"runs", figure(target.runs, karvo::cutAtBound(target.runs))},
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
        result = {{"tie", r.tie}, {"parScore", figure(r.parScore, r.parScoreCut)}, {"team2Score", r.team2Score}};
        if (!r.tie) {
            result["winner"] = r.winner;
            result["margin"] = figure(r.margin, r.parScoreCut);
            result["shownInFull"] = r.shownInFull;
        }
        result["shown"] = r.shown;
    }
    nlohmann::ordered_json answer;
    // Said first, and only of figures from other curves than the default.
    if (!outcome.calibration.empty()) answer["calibration"] = asUtf8(outcome.calibration);
    answer["targets"] = std::move(targets);
    answer["result"] = std::move(result);
    if (!parTables) return answer;
    nlohmann::ordered_json tables = nlohmann::ordered_json::array();
    for (const karvo::ParTable& table : outcome.parTables) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const karvo::ParRow& row : table.rows) {
            nlohmann::ordered_json par = nlohmann::ordered_json::array();
            for (const std::int32_t runs : row.par) par.push_back(figure(runs, karvo::cutAtBound(runs)));
            rows.push_back({{"balls", row.balls}, {"par", std::move(par)}});
        }
        tables.push_back({{"fromBalls", table.fromBalls},
                          {"toBalls", table.toBalls},
                          {"wicketNumbers", table.wicketNumbers},
                          {"rows", std::move(rows)}});
    }
    answer["parTables"] = std::move(tables);
    answer["parBall"] = outcome.parBall;
    answer["parOver"] = outcome.parOver;
    return answer;
}

nlohmann::ordered_json caseCheckToJson(const karvo::CaseCheck& check)
{
    nlohmann::ordered_json broken = nlohmann::ordered_json::array();
    for (const karvo::BrokenRule& rule : check.broken) {
        nlohmann::ordered_json item = {{"entry", rule.entry}, {"rule", rule.rule}, {"reason", rule.reason}};
        if (!rule.clashesWith.empty()) item["clashesWith"] = rule.clashesWith;
        // A whole figure is written as one, not as 300.0.
        if (rule.value == std::trunc(rule.value) && std::fabs(rule.value) < 9.0e15)
            item["value"] = static_cast<std::int64_t>(rule.value);
        else
            item["value"] = rule.value;
        item["limit"] = rule.limit;
        broken.push_back(std::move(item));
    }
    nlohmann::ordered_json asks = nlohmann::ordered_json::array();
    for (const karvo::Team2StoppageAsks& stop : check.team2Asks)
        asks.push_back({{"cutTo", stop.cutTo}, {"penaltyRuns", stop.penaltyRuns}});
    return {{"broken", std::move(broken)}, {"team2Asks", std::move(asks)}, {"notices", check.notices}};
}

nlohmann::ordered_json errorToJson(const std::string& entry, const std::string& reason, const std::string& consoleRule)
{
    nlohmann::ordered_json error = {{"entry", asUtf8(entry)}, {"reason", asUtf8(reason)}};
    if (!consoleRule.empty()) error["consoleRule"] = consoleRule;
    return {{"error", error}};
}

nlohmann::ordered_json errorToJson(const JsonEntryError& error)
{
    nlohmann::ordered_json json = errorToJson(error.entry, error.reason);
    if (error.line) json["error"]["line"] = *error.line;
    if (error.column) json["error"]["column"] = *error.column;
    return json;
}
