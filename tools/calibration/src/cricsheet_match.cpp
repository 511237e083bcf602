/*
 * Turns one parsed match document into a MatchHeader or a full Match. matchHeaderOf checks the
 * parts nothing can do without and reads the facts. matchOf calls it first, then condenses up to
 * two regular innings into summaries and derives the target and interruption flags by comparing
 * them. The small readers at the top give absent and null fields a default, while those for text,
 * whole numbers and lists throw MatchFileError on a wrong shape. The two competition functions
 * stand apart and work on names alone.
 */
#include "cricsheet_match.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Cricsheet leaves out what does not apply, and a few files write a field
// as null: both read as "not there".
bool has(const json& object, const char* key)
{
    // The object test comes first, so a value of another type counts as lacking every key and at()
    // is not reached without the key being there.
    return object.is_object() && object.contains(key) && !object.at(key).is_null();
}

// A flag or count that is there and not zero, empty or false.
bool truthy(const json& object, const char* key)
{
    if (!has(object, key)) {
        return false;
    }
    const json& value = object.at(key);
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>() != 0.0;
    }
    if (value.is_string() || value.is_array() || value.is_object()) {
        return !value.empty();
    }
    return false;
}

// An integer is accepted and written out, so a field holding 2019 reads as "2019". A boolean, a
// fraction, a list or an object throws.
std::string textOr(const json& object, const char* key, const std::string& otherwise = "")
{
    if (!has(object, key)) {
        return otherwise;
    }
    const json& value = object.at(key);
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return std::to_string(value.get<long long>());
    }
    throw MatchFileError(std::string(key) + " is not text");
}

// A whole number written as a number or as text; `otherwise` when absent.
int wholeOr(const json& object, const char* key, int otherwise)
{
    if (!has(object, key)) {
        return otherwise;
    }
    const json& value = object.at(key);
    if (value.is_number()) {
        return static_cast<int>(value.get<double>());
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        int parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // Parsing must use up the whole text: "20" gives 20, while "20 overs" or an empty string
        // falls through to the throw.
        if (error == std::errc{} && end == text.data() + text.size()) {
            return parsed;
        }
    }
    throw MatchFileError(std::string(key) + " is not a whole number");
}

// Overs in cricket's notation, 34.3 being 34 overs and 3 balls, as balls;
// -1 when absent.
int oversAsBalls(const json& value, int perOver)
{
    std::string text;
    if (value.is_number_integer()) {
        text = std::to_string(value.get<long long>());
    } else if (value.is_number_float()) {
        // The shortest text that reads back as the same number: 34.3, 20.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
        text.assign(buffer, result.ptr);
    } else if (value.is_string()) {
        text = value.get<std::string>();
    } else {
        return -1;
    }
    // The part after the dot is a count of balls, not a decimal fraction: with six balls an over,
    // 34.3 gives 34 * 6 + 3 = 207.
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        return static_cast<int>(std::strtod(text.c_str(), nullptr)) * perOver;
    }
    std::string balls = text.substr(dot + 1);
    // Zeros at the end are notation only: "20.0" leaves no balls and gives 120 at six an over.
    while (!balls.empty() && balls.back() == '0') {
        balls.pop_back();
    }
    return std::atoi(text.substr(0, dot).c_str()) * perOver + (balls.empty() ? 0 : std::atoi(balls.c_str()));
}

// Retirements that are not dismissals: the batter may come back.
bool isDismissal(const std::string& kind)
{
    // Every other kind counts as a wicket, a missing kind (read as "") included.
    return kind != "retired hurt" && kind != "retired not out";
}

// What matchOf needs to know of one innings. Comparisons with a target use total, not runs, and -1
// in a target field means that it was not recorded.
struct InningsSummary {
    std::string team;
    int runs = 0;   // off the deliveries
    int total = 0;  // with the penalty runs
    int wickets = 0;
    int ballsUsed = 0;  // the official overs figure, as balls
    bool allOut = false;
    // Set by the target's runs alone; targetBalls can be filled while this stays false.
    bool hasTarget = false;
    int targetRuns = -1;
    int targetBalls = -1;
    std::vector<Delivery> deliveries;
};

// Returns a reference into the document, or to one static empty list when the key is absent, so
// loops can run over the result without a test. The document must outlive the reference.
const json& arrayOr(const json& object, const char* key)
{
    static const json empty = json::array();
    if (!has(object, key)) {
        return empty;
    }
    const json& value = object.at(key);
    if (!value.is_array()) {
        throw MatchFileError(std::string(key) + " is not a list");
    }
    return value;
}

// A single pass over the deliveries builds the running score, the wickets and the record of who
// retired and who was seen batting. All out, penalties and the target can only be settled after
// it, from the finished counts.
InningsSummary summariseInnings(const json& innings, int perOver)
{
    InningsSummary s;
    s.team = textOr(innings, "team");
    int legal = 0;
    // Numbers every delivery, legal or not, and serves as the clock that tells whether a retired
    // batter was seen again later.
    int index = 0;
    // Stays -1 when the innings has no overs, which makes the balls used 0.
    int lastOver = -1;
    int legalInLastOver = 0;
    // A batter who retired hurt and never came back counts toward the ten,
    // as does one absent hurt: the side is all out with fewer dismissals.
    std::map<std::string, int> retiredAt;
    std::map<std::string, int> lastSeen;
    for (const json& over : arrayOr(innings, "overs")) {
        const int number = wholeOr(over, "over", 0);
        int legalInOver = 0;
        for (const json& ball : arrayOr(over, "deliveries")) {
            ++index;
            const json extras = has(ball, "extras") ? ball.at("extras") : json::object();
            // A wide or no-ball is bowled again, so it adds runs and a Delivery but no ball to the
            // over.
            const bool counts = !(truthy(extras, "wides") || truthy(extras, "noballs"));
            if (counts) {
                ++legal;
                ++legalInOver;
            }
            const json runs = has(ball, "runs") ? ball.at("runs") : json::object();
            const int runsOff = wholeOr(runs, "total", 0);
            s.runs += runsOff;
            int dismissals = 0;
            for (const json& wicket : arrayOr(ball, "wickets")) {
                const std::string kind = textOr(wicket, "kind");
                if (isDismissal(kind)) {
                    ++dismissals;
                } else if (kind == "retired hurt") {
                    // A later retirement of the same batter overwrites the earlier one, so only
                    // the last has to be followed by a return. "retired not out" is not noted here
                    // and never counts toward all out.
                    retiredAt[textOr(wicket, "player_out")] = index;
                }
            }
            s.wickets += dismissals;
            // The striker is looked up under either of two keys. Both ends are noted, since a
            // returning batter may first appear as the non-striker.
            for (const char* role : {"batter", "batsman", "non_striker"}) {
                if (truthy(ball, role)) {
                    lastSeen[textOr(ball, role)] = index;
                }
            }
            Delivery d;
            d.over = static_cast<std::uint8_t>(number);
            d.legal = counts ? 1 : 0;
            d.runs = static_cast<std::uint8_t>(runsOff);
            d.wickets = static_cast<std::uint8_t>(dismissals);
            // Score and wicketsDown stand as they are after this ball, its own runs and wickets
            // included. Penalty runs are not in them.
            d.score = static_cast<std::int16_t>(s.runs);
            d.wicketsDown = static_cast<std::uint8_t>(s.wickets);
            s.deliveries.push_back(d);
        }
        // Overs are numbered from 0: a last over numbered 19 with 4 legal balls gives 19 * 6 + 4 =
        // 118 balls used, and one with 7 legal balls is capped at 6, giving 120.
        lastOver = number;
        legalInLastOver = legalInOver;
    }
    // Every over before the last counts in full (an over the umpire called
    // is complete even when miscounted); the last by its legal balls.
    s.ballsUsed = lastOver < 0 ? 0 : lastOver * perOver + std::min(legalInLastOver, perOver);
    int retiredForGood = 0;
    for (const auto& [batter, at] : retiredAt) {
        const auto seen = lastSeen.find(batter);
        // A batter is gone for good unless seen on a later delivery. The ball of the retirement
        // itself may name him, hence <=: retired at 57 and last seen at 57 counts, last seen at 80
        // does not.
        retiredForGood += seen == lastSeen.end() || seen->second <= at ? 1 : 0;
    }
    const int absentHurt = static_cast<int>(arrayOr(innings, "absent_hurt").size());
    // Seven wickets, one absent and two retired for good make ten, so the innings is over although
    // only seven were dismissed.
    s.allOut = s.wickets + absentHurt + retiredForGood >= 10;
    int penalty = 0;
    // Penalties given before and after the innings are not part of any delivery, so they are added
    // to the total alone.
    if (has(innings, "penalty_runs")) {
        penalty = wholeOr(innings.at("penalty_runs"), "pre", 0) + wholeOr(innings.at("penalty_runs"), "post", 0);
    }
    s.total = s.runs + penalty;
    if (truthy(innings, "target")) {
        const json& target = innings.at("target");
        s.hasTarget = has(target, "runs");
        s.targetRuns = wholeOr(target, "runs", -1);
        s.targetBalls = has(target, "overs") ? oversAsBalls(target.at("overs"), perOver) : -1;
    }
    return s;
}

}  // namespace

// The checks run from the outside in, each making the next access possible: info must be an object
// before its fields are read, and the list of dates must not be empty before its first entry is
// taken.
MatchHeader matchHeaderOf(const json& doc)
{
    if (!doc.is_object() || !has(doc, "info") || !doc.at("info").is_object()) {
        throw MatchFileError("no info");
    }
    const json& info = doc.at("info");
    if (!has(info, "match_type")) {
        throw MatchFileError("no match type");
    }
    const json& dates = arrayOr(info, "dates");
    if (dates.empty() || !dates.front().is_string()) {
        throw MatchFileError("no dates");
    }
    MatchHeader header;
    header.date = dates.front().get<std::string>();
    header.gender = textOr(info, "gender");
    header.matchType = textOr(info, "match_type");
    header.teamType = textOr(info, "team_type");
    // An event that is not an object has no name to read and also gives "".
    header.event = has(info, "event") ? textOr(info.at("event"), "name") : "";
    // A recorded 0 is read as 6, like an absent field.
    header.ballsPerOver = truthy(info, "balls_per_over") ? wholeOr(info, "balls_per_over", 6) : 6;
    // Without meta the version keeps its empty defaults, which compare older than any copy that
    // has a data version.
    if (has(doc, "meta")) {
        const json& meta = doc.at("meta");
        if (has(meta, "data_version")) {
            // "1.1.0" as 1, 1, 0: every run of digits in it.
            const std::string version = meta.at("data_version").is_string() ? meta.at("data_version").get<std::string>()
                                                                            : meta.at("data_version").dump();
            static const std::regex digits("[0-9]+");
            for (auto it = std::sregex_iterator(version.begin(), version.end(), digits); it != std::sregex_iterator();
                 ++it) {
                // Numbers are compared one by one, so 1.10.0 ranks above 1.9.0, which a comparison
                // as text would reverse.
                header.version.dataVersion.push_back(std::atoi(it->str().c_str()));
            }
        }
        header.version.revision = truthy(meta, "revision") ? wholeOr(meta, "revision", 0) : 0;
        header.version.created = textOr(meta, "created");
    }
    return header;
}

// When the answer is false, `format` is left as the caller set it.
bool formatOfMatchType(const std::string& matchType, Format& format)
{
    if (matchType == "ODI") {
        format = Format::odi;
        return true;
    }
    if (matchType == "T20" || matchType == "IT20") {
        format = Format::t20;
        return true;
    }
    return false;
}

// The order matters here: the header is read first because it proves that info is an object, and
// the flags come last because they need both innings' summaries.
Match matchOf(const json& doc, const std::string& id, Format format)
{
    const MatchHeader header = matchHeaderOf(doc);
    const json& info = doc.at("info");
    const int perOver = header.ballsPerOver;
    const int nominalOvers = formatInfo(format).overs;
    // A few 20-over files record 50 overs; their innings show 20-over play.
    const int scheduledOvers = std::min(wholeOr(info, "overs", nominalOvers), nominalOvers);
    // An overs figure below the format's is kept: a match set at 16 overs has 96 balls, and an
    // innings that uses all 96 is not taken as cut short.
    const int scheduledBalls = scheduledOvers * perOver;
    const json outcome = has(info, "outcome") ? info.at("outcome") : json::object();
    const std::string method = textOr(outcome, "method");
    const std::string result = textOr(outcome, "result");

    std::vector<InningsSummary> innings;
    for (const json& one : arrayOr(doc, "innings")) {
        if (!one.is_object()) {
            throw MatchFileError("an innings is not an object");
        }
        // Super overs are passed over before the count below, so they cannot take the place of a
        // regular innings.
        if (truthy(one, "super_over")) {
            continue;
        }
        // A third or later regular innings must still be an object but is otherwise ignored.
        if (innings.size() < 2) {
            innings.push_back(summariseInnings(one, perOver));
        }
    }
    // An innings was cut short when it ended before its overs with wickets
    // in hand and, for the chase, the target not reached.
    const auto reached = [&](const InningsSummary& chase) {
        // Without a recorded target the chase has to pass the first total: against 150, a total of
        // 150 is not enough and 151 is.
        return chase.hasTarget ? chase.total >= chase.targetRuns : chase.total > innings[0].total;
    };
    // Innings k must exist, so callers check the number of innings first. With 120 balls
    // scheduled, an innings that ends at 98 with six down was cut short, unless it is a chase that
    // got there.
    const auto shortened = [&](std::size_t k) {
        const InningsSummary& s = innings[k];
        return s.ballsUsed < scheduledBalls && !s.allOut && (k == 0 || !reached(s));
    };

    Match match;
    match.id = id;
    match.date = header.date;
    match.event = header.event;
    match.gender = header.gender;
    match.matchType = header.matchType;
    match.teamType = header.teamType;
    match.venue = textOr(info, "venue");
    match.tie = result == "tie";
    if (!innings.empty()) {
        match.firstTotal = innings[0].total;
        // Only the deliveries are moved out. The totals, balls and flags of the summary stay
        // valid, and the two lambdas above still read them further down.
        match.first = std::move(innings[0].deliveries);
    } else {
        match.firstTotal = -1;
    }
    bool targetRevised = false;
    bool targetRecorded = false;
    bool chaseIncomplete = false;
    if (innings.size() == 2) {
        const InningsSummary& chase = innings[1];
        const std::string winner = textOr(outcome, "winner");
        // When no winner is named, secondWon keeps its default instead of being counted as a loss
        // for the chasing side.
        if (!winner.empty() && !chase.team.empty()) {
            match.secondWon = winner == chase.team ? 1 : 0;
        }
        match.targetRuns = chase.targetRuns;
        match.targetBalls = chase.targetBalls;
        if (chase.hasTarget) {
            targetRecorded = true;
            // After a first total of 180, a target of 181 in the full 120 balls is unrevised; 181
            // in 108 balls or 165 in 120 is revised. With no overs recorded, the runs alone
            // decide.
            targetRevised = (chase.targetBalls >= 0 && chase.targetBalls < scheduledBalls) ||
                            chase.targetRuns != innings[0].total + 1;
        }
        // Measured against the balls the target allowed, not the schedule: a chase given 90 balls
        // that used all 90 is complete, even in a match scheduled for 120.
        chaseIncomplete =
            chase.targetBalls >= 0 && chase.ballsUsed < chase.targetBalls && !chase.allOut && !reached(chase);
        match.second = std::move(innings[1].deliveries);
    }
    // No sign of lost overs anywhere: two innings, no rain rule, a result,
    // neither innings cut short, and the target team-1's total plus one in
    // the full overs.
    match.uninterrupted = innings.size() == 2 && method.empty() && result != "no result" && !shortened(0) &&
                          targetRecorded && !targetRevised && !shortened(1);
    // The chase began with fewer balls than the format's quota, and was not
    // itself stopped: team-1's innings was cut too, or both sides were given
    // the same shorter innings before play (no rain rule, target one more
    // than team-1's total).
    const int quotaBalls = formatInfo(format).quotaBalls;
    // A missing target length of -1 fails the first test and is not taken for a short chase.
    const bool shorter = match.targetBalls > 0 && match.targetBalls < quotaBalls;
    const bool equalShorterInnings = method.empty() && match.targetRuns == match.firstTotal + 1;
    // Testing for an empty list protects shortened(0), which reads the first innings.
    match.chaseBeganShort = shorter && !chaseIncomplete && ((!innings.empty() && shortened(0)) || equalShorterInnings);
    return match;
}

std::string competitionOfFolder(const std::string& folder)
{
    static const std::regex download("^([a-z0-9]+?)(?:_(?:male|female))?_json$");
    static const std::set<std::string> everyCompetition{"odis", "t20s", "odms", "tests", "mdms", "all", "it20s"};
    std::smatch parts;
    // The whole name must fit: "ipl_female_json" gives the code ipl, while a name with capitals or
    // further underscores gives "".
    if (!std::regex_match(folder, parts, download)) {
        return "";
    }
    std::string code = parts[1].str();
    if (everyCompetition.count(code) != 0 || code.rfind("recently", 0) == 0) {
        return "";
    }
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

// The patterns are tried from the top and the first that fits decides. Case matters, and a leading
// ^ ties a pattern to the start of the name, so "Women's Big Bash League" does not take BBL.
std::string competitionOfEvent(const std::string& event)
{
    static const std::vector<std::pair<std::regex, std::string>> codes{
        {std::regex("^Indian Premier League"), "IPL"},
        {std::regex("^Big Bash League"), "BBL"},
        {std::regex("^Bangladesh Premier League"), "BPL"},
        {std::regex("^Caribbean Premier League"), "CPL"},
        {std::regex("^Pakistan Super League"), "PSL"},
        {std::regex("^Lanka Premier League"), "LPL"},
        {std::regex("^Major League Cricket"), "MLC"},
        {std::regex("(T20 Blast|Vitality Blast|NatWest T20|Friends Life t20|Friends Provident)"), "NTB"},
        {std::regex("(Super Smash|HRV Cup|HRV Twenty20)"), "SSM"},
        {std::regex("(CSA T20 Challenge|Ram Slam|T20 Challenge$)"), "CTC"},
        {std::regex("^Syed Mushtaq Ali Trophy"), "SMA"},
        {std::regex("^SA20"), "SA20"},
        {std::regex("^International League T20"), "ILT20"},
        {std::regex("^Nepal Premier League"), "NPL"},
    };
    for (const auto& [pattern, code] : codes) {
        if (std::regex_search(event, pattern)) {
            return code;
        }
    }
    return "";
}
