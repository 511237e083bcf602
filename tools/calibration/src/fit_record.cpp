/*
 * Turns the matches behind a fit into a text record and later tells which of them have changed.
 * recordOf digests each match, recordText writes a header and one line per match, and readRecord
 * parses that same layout, so the two must change together. changesSince digests the present data
 * with the same matchDigest and compares the strings. The fields hashed and their order are
 * therefore part of the format: altering either makes unchanged matches in older records show as
 * revised.
 */
#include "fit_record.h"

#include <cinttypes>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// FNV-1a, 64 bits: a digest to tell a revised match from the one recorded,
// not a seal against tampering.
class Digest {
public:
    void add(const std::string& text)
    {
        // The length goes in first so that neighbouring strings cannot run together: "ab" then "c"
        // would otherwise feed the same bytes as "a" then "bc".
        add(static_cast<std::int64_t>(text.size()));
        for (const char c : text) {
            byte(static_cast<unsigned char>(c));
        }
    }
    void add(std::int64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            // Lowest byte first, taken by shifts, so the digest does not depend on the machine's
            // byte order: 258 feeds 2, 1 and then six zeros.
            byte(static_cast<unsigned char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff));
        }
    }
    std::string hex() const
    {
        char text[17];
        // Zero-padded to 16 digits, which with the terminator fill the 17 characters; readRecord
        // refuses a digest of another length.
        std::snprintf(text, sizeof text, "%016" PRIx64, hash_);
        return text;
    }

private:
    void byte(unsigned char b)
    {
        hash_ ^= b;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void addInnings(Digest& digest, const std::vector<Delivery>& innings)
{
    // The count marks where one innings ends, so moving a ball from the end of the first to the
    // start of the second changes the digest.
    digest.add(static_cast<std::int64_t>(innings.size()));
    for (const Delivery& d : innings) {
        for (const int field :
             {int{d.over}, int{d.legal}, int{d.runs}, int{d.wickets}, int{d.score}, int{d.wicketsDown}}) {
            digest.add(field);
        }
    }
}

const char* playersName(Players players)
{
    return players == Players::women ? "women" : "men";
}

}  // namespace

std::string matchDigest(const Match& match)
{
    Digest digest;
    for (const std::string* text : {&match.id, &match.date, &match.competition, &match.venue}) {
        digest.add(*text);
    }
    for (const int value : {int{match.uninterrupted}, match.firstTotal, match.secondWon, int{match.tie},
                            match.targetRuns, match.targetBalls, int{match.chaseBeganShort}}) {
        digest.add(value);
    }
    addInnings(digest, match.first);
    addInnings(digest, match.second);
    return digest.hex();
}

FitRecord recordOf(const std::string& file, const MatchData& data, Players players, const std::string& selection,
                   const std::string& settings)
{
    FitRecord record{file, data.format, players, selection, settings, {}};
    for (const Match& match : data.matches) {
        record.matches.push_back({match.id, match.date, matchDigest(match)});
    }
    return record;
}

std::string recordText(const FitRecord& record)
{
    std::ostringstream text;
    text << "# What " << record.file << " was fitted on: the settings, and every match with a digest of its data\n"
         << "# as the fit reads it. Ball-by-ball data from Cricsheet (cricsheet.org), ODC-By 1.0.\n"
         << "file " << record.file << "\n"
         << "format " << formatInfo(record.format).tag << "\n"
         << "players " << playersName(record.players) << "\n"
         << "selection " << record.selection << "\n"
         << "settings " << record.settings << "\n"
         << "matches " << record.matches.size() << "\n";
    // readRecord splits these lines at white space, so an id or a date must hold none to be read
    // back.
    for (const RecordedMatch& match : record.matches) {
        text << match.id << " " << match.date << " " << match.digest << "\n";
    }
    return text.str();
}

FitRecord readRecord(const std::string& text, const std::string& name)
{
    FitRecord record;
    std::istringstream lines(text);
    std::string line;
    std::map<std::string, std::string> fields;
    std::size_t count = 0;
    bool counted = false;
    // Throws on each call, so the code after a failed check is not reached.
    const auto fail = [&name](const std::string& why) {
        throw std::runtime_error(name + " is not a fit's record: " + why);
    };
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        // Once the "matches" line is read, each later line is taken as a match, so the header
        // fields have to stand before it.
        if (counted) {
            RecordedMatch match;
            if (!(words >> match.id >> match.date >> match.digest) || match.digest.size() != 16) {
                fail("a match line reads \"" + line + "\"");
            }
            record.matches.push_back(match);
            continue;
        }
        std::string key;
        words >> key;
        std::string value;
        // Takes the rest of the line, so a value may hold spaces. A key with nothing after it is
        // stored with an empty value and still counts as present below.
        std::getline(words >> std::ws, value);
        if (key == "matches") {
            count = std::stoul(value);
            counted = true;
        } else {
            // A repeated key keeps its last value, and an unknown key is stored but not looked at.
            fields[key] = value;
        }
    }
    for (const char* key : {"file", "format", "players", "selection", "settings"}) {
        if (fields.count(key) == 0) {
            fail(std::string("no line ") + key);
        }
    }
    // Catches a record cut short: 99 match lines under "matches 100" are refused.
    if (!counted || record.matches.size() != count) {
        fail("the matches listed are not as many as it says");
    }
    record.file = fields["file"];
    bool known = false;
    for (const Format format : toolFormats) {
        if (fields["format"] == formatInfo(format).tag) {
            record.format = format;
            known = true;
        }
    }
    if (!known || (fields["players"] != "men" && fields["players"] != "women")) {
        fail("format " + fields["format"] + ", players " + fields["players"]);
    }
    record.players = fields["players"] == "women" ? Players::women : Players::men;
    record.selection = fields["selection"];
    record.settings = fields["settings"];
    return record;
}

std::string recordFileName(const std::string& file)
{
    return file + ".record";
}

RecordChanges changesSince(const FitRecord& recorded, const MatchData& now)
{
    std::map<std::string, const Match*> byId;
    for (const Match& match : now.matches) {
        // The map points into now.matches and copies no match; if an id occurs twice, the first
        // one stands.
        byId.emplace(match.id, &match);
    }
    RecordChanges changes;
    for (const RecordedMatch& match : recorded.matches) {
        // Goes through the recorded matches only, so a match that is new in the data is not
        // reported, and both lists keep the record's order.
        const auto found = byId.find(match.id);
        if (found == byId.end()) {
            changes.missing.push_back(match.id);
        } else if (matchDigest(*found->second) != match.digest) {
            changes.revised.push_back(match.id);
        }
    }
    return changes;
}
