#include "match_data.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "csv_table.h"

const FormatFacts& matchFormat(Format format)
{
    return format == Format::odi ? odiFacts : t20Facts;
}

namespace {

// The file name is a string literal in the description: its data() ends in
// the terminating zero.
FormatInfo infoOf(Format format, const char* tag)
{
    const FormatFacts& described = matchFormat(format);
    return {format, described.maxOvers, described.ballsPerInnings(), tag, described.calibrationFileName.data()};
}

}  // namespace

const FormatInfo& formatInfo(Format format)
{
    static const FormatInfo odi = infoOf(Format::odi, "odi");
    static const FormatInfo t20 = infoOf(Format::t20, "t20");
    return format == Format::odi ? odi : t20;
}

std::string oversName(Format format)
{
    return std::to_string(formatInfo(format).overs) + " overs";
}

std::string oversAdjective(Format format)
{
    return std::to_string(formatInfo(format).overs) + "-over";
}

bool dataPresent(const std::string& dataDir)
{
    namespace fs = std::filesystem;
    for (const char* name : {"matches-odi.csv", "matches-t20.csv", "deliveries-odi.csv.gz", "deliveries-t20.csv.gz"}) {
        if (!fs::exists(fs::path(dataDir) / name)) {
            return false;
        }
    }
    return true;
}

InningsAt inningsAt(const std::vector<Delivery>& innings, int overs)
{
    InningsAt at;
    for (const Delivery& d : innings) {
        if (d.over >= overs) {
            at.goesOn = true;
            break;
        }
        at.score = d.score;
        at.wicketsDown = d.wicketsDown;
    }
    return at;
}

MatchData loadMatchData(const std::string& dataDir, Format format)
{
    const FormatInfo& info = formatInfo(format);
    MatchData data;
    data.format = format;
    std::map<std::string, std::size_t> byId;
    {
        CsvTable table(dataDir + "/matches-" + info.tag + ".csv");
        const std::size_t cId = table.column("match_id");
        const std::size_t cDate = table.column("date");
        const std::size_t cCompetition = table.column("competition");
        const std::size_t cVenue = table.column("venue");
        const std::size_t cUninterrupted = table.column("uninterrupted");
        const std::size_t cInn1Runs = table.column("inn1_runs");
        const std::size_t cInn2Team = table.column("inn2_team");
        const std::size_t cWinner = table.column("winner");
        const std::size_t cResult = table.column("result");
        const std::size_t cMethod = table.column("method");
        const std::size_t cInn1Shortened = table.column("inn1_shortened");
        const std::size_t cTargetRuns = table.column("inn2_target_runs");
        const std::size_t cTargetBalls = table.column("inn2_target_balls");
        const std::size_t cIncomplete = table.column("inn2_incomplete");
        while (table.next()) {
            Match match;
            match.id = table.field(cId);
            match.date = table.field(cDate);
            match.competition = table.field(cCompetition);
            match.venue = table.field(cVenue);
            match.uninterrupted = table.intFieldOr(cUninterrupted, 0) == 1;
            match.firstTotal = table.intFieldOr(cInn1Runs, -1);
            const std::string& winner = table.field(cWinner);
            if (!winner.empty() && !table.field(cInn2Team).empty()) {
                match.secondWon = winner == table.field(cInn2Team) ? 1 : 0;
            }
            match.tie = table.field(cResult) == "tie";
            match.targetRuns = table.intFieldOr(cTargetRuns, -1);
            match.targetBalls = table.intFieldOr(cTargetBalls, -1);
            const bool shorter = match.targetBalls > 0 && match.targetBalls < info.quotaBalls;
            const bool equalShorterInnings = table.field(cMethod).empty() && match.targetRuns == match.firstTotal + 1;
            match.chaseBeganShort = shorter && table.intFieldOr(cIncomplete, 0) == 0 &&
                                    (table.intFieldOr(cInn1Shortened, 0) == 1 || equalShorterInnings);
            byId.emplace(match.id, data.matches.size());
            data.matches.push_back(std::move(match));
        }
    }
    CsvTable table(dataDir + "/deliveries-" + info.tag + ".csv.gz");
    const std::size_t cId = table.column("match_id");
    const std::size_t cInnings = table.column("innings");
    const std::size_t cOver = table.column("over");
    const std::size_t cLegal = table.column("legal");
    const std::size_t cRuns = table.column("runs_total");
    const std::size_t cWicket = table.column("wicket");
    const std::size_t cScore = table.column("score");
    const std::size_t cDown = table.column("wickets_down");
    std::string lastId;
    Match* current = nullptr;
    while (table.next()) {
        if (current == nullptr || table.field(cId) != lastId) {
            lastId = table.field(cId);
            const auto found = byId.find(lastId);
            if (found == byId.end()) {
                throw std::runtime_error("delivery of unknown match " + lastId);
            }
            current = &data.matches[found->second];
        }
        Delivery d;
        d.over = static_cast<std::uint8_t>(table.intField(cOver));
        d.legal = static_cast<std::uint8_t>(table.intField(cLegal));
        d.runs = static_cast<std::uint8_t>(table.intField(cRuns));
        d.wickets = static_cast<std::uint8_t>(table.intField(cWicket));
        d.score = static_cast<std::int16_t>(table.intField(cScore));
        d.wicketsDown = static_cast<std::uint8_t>(table.intField(cDown));
        const int innings = table.intField(cInnings);
        if (innings == 1) {
            current->first.push_back(d);
        } else if (innings == 2) {
            current->second.push_back(d);
        }
    }
    return data;
}
