/*
 * Indexes the match files of several sources, then hands out one copy of each chosen match in date
 * order. The constructor parses and checks every file once but keeps only its header, format,
 * folder code and position, noting the files it passes over. forEachMatch works from that index:
 * it settles the newest copies and competitions, filters and sorts them, and only then reads the
 * chosen files again. The sources must therefore stay readable for as long as the reader is used.
 * loadMatches gathers the visited matches into one MatchData.
 */
#include "cricsheet_reader.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

namespace {

const char* genderOf(Players players)
{
    return players == Players::women ? "female" : "male";
}

// Matches in order of date, then of id read as a number.
auto orderOf(const std::string& date, const std::string& id)
{
    // Fewer than 18 digits always fit a long long, so atoll cannot overflow.
    const bool digits = !id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 18;
    // On one date, id 9 comes before 10, which text order would reverse. Ids that are not plain
    // numbers count as 0 and are then ordered by their text.
    return std::make_tuple(date, digits ? std::atoll(id.c_str()) : 0LL, id);
}

}  // namespace

// Empty items are dropped, so "a,,b" gives two paths, but spaces around an item are kept.
std::vector<std::string> listOf(const std::string& paths)
{
    std::vector<std::string> list;
    std::istringstream items(paths);
    std::string item;
    while (std::getline(items, item, ',')) {
        if (!item.empty()) {
            list.push_back(item);
        }
    }
    return list;
}

// The order of the paths matters later: copies are stored in source order, and the first stored
// wins when versions are equal.
CricsheetReader::CricsheetReader(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        for (auto& source : openSources(path)) {
            sources_.push_back(std::move(source));
        }
    }
    for (std::size_t s = 0; s < sources_.size(); ++s) {
        const JsonSource& source = *sources_[s];
        for (std::size_t f = 0; f < source.size(); ++f) {
            ++summary_.files;
            const std::string name = source.path() + ":" + source.name(f);
            const std::string bytes = source.read(f);
            nlohmann::json doc;
            try {
                // A file that does not parse is noted and passed over, so it does not stop the
                // rest from being read.
                doc = nlohmann::json::parse(bytes);
            } catch (const nlohmann::json::exception& error) {
                summary_.unreadable.push_back({name, std::string("not JSON: ") + error.what()});
                continue;
            }
            try {
                const MatchHeader header = matchHeaderOf(doc);
                Format format = Format::odi;
                if (!formatOfMatchType(header.matchType, format)) {
                    summary_.otherMatchTypes.push_back({name, "match type " + header.matchType});
                    continue;
                }
                if (header.ballsPerOver != 6) {
                    summary_.otherBallsPerOver.push_back(
                        {name, std::to_string(header.ballsPerOver) + " balls an over"});
                    continue;
                }
                // The file's name without folder and extension is the match's identity: 1234.json
                // in two sources counts as two copies of match 1234.
                const std::string id = std::filesystem::path(source.name(f)).stem().string();
                // Read it whole now, so that a file that lacks what a match
                // needs is passed over here and never chosen.
                static_cast<void>(matchOf(doc, id, format));
                copies_.push_back({id, header, format, competitionOfFolder(source.folder(f)), s, f});
            } catch (const MatchFileError& error) {
                summary_.unreadable.push_back({name, std::string("not a match: ") + error.what()});
            } catch (const nlohmann::json::exception& error) {
                // Catches the library's own errors, such as a value of an unexpected type, so they
                // too cost only the one file.
                summary_.unreadable.push_back({name, std::string("not a match: ") + error.what()});
            }
        }
    }
}

std::string CricsheetReader::fileName(const Copy& copy) const
{
    return sources_[copy.source]->path() + ":" + sources_[copy.source]->name(copy.file);
}

// The first loop must see every copy before any competition is named, because the code for a match
// may come from a copy that is stored later. Filtering by format and by `keep` comes after it,
// then sorting, then the second read.
SelectionSummary CricsheetReader::forEachMatch(const MatchSelection& selection,
                                               const std::function<void(Match&&)>& visit) const
{
    SelectionSummary taken;
    const std::string gender = genderOf(selection.players);
    // A league's download names the competition of each match in it, in
    // whichever copy; a match read only from a download of every
    // competition takes the code its event has in the leagues' downloads,
    // else the code known for its event's name, else the name itself.
    std::map<std::string, std::string> codeOf;
    std::map<std::string, std::map<std::string, int>> eventVotes;
    // The newest copy of each match id: the highest data version, then
    // revision, then creation date; on a tie, the source given first.
    std::map<std::string, const Copy*> newest;
    // Only the sex is filtered here, so the superseded list also names copies of matches in other
    // formats.
    for (const Copy& copy : copies_) {
        if (copy.header.gender != gender) {
            continue;
        }
        // The first folder code found for an id stays. The votes count copies, so a match present
        // in two league downloads votes twice.
        if (!copy.folderCode.empty() && copy.header.teamType == "club") {
            codeOf.emplace(copy.id, copy.folderCode);
            if (!copy.header.event.empty()) {
                ++eventVotes[copy.header.event][copy.folderCode];
            }
        }
        // A reference to the map's own entry, null when the id is new, so assigning to `kept`
        // changes the map.
        const Copy*& kept = newest[copy.id];
        if (kept == nullptr) {
            kept = &copy;
        } else if (kept->header.version < copy.header.version) {
            taken.superseded.push_back(fileName(*kept) + " (kept " + fileName(copy) + ")");
            kept = &copy;
        } else {
            taken.superseded.push_back(fileName(copy) + " (kept " + fileName(*kept) + ")");
        }
    }
    const auto competitionOf = [&](const Copy& copy) -> std::string {
        if (copy.format == Format::odi) {
            return "ODI";
        }
        // Decided before any folder code or event name is looked at, so an international match
        // never takes a league's code.
        if (copy.header.teamType == "international") {
            return copy.header.matchType == "IT20" ? "IT20" : "T20I";
        }
        if (const auto code = codeOf.find(copy.id); code != codeOf.end()) {
            return code->second;
        }
        // Reached when no league download holds this match but one holds others of its event. With
        // votes of 3 for one code and 5 for another, the second is taken. Copies without an event
        // cast no votes, so an empty name finds nothing here.
        if (const auto votes = eventVotes.find(copy.header.event); votes != eventVotes.end()) {
            // The code most copies of the event carry; on a tie, the first by name.
            return std::max_element(votes->second.begin(), votes->second.end(),
                                    [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        }
        const std::string known = competitionOfEvent(copy.header.event);
        if (!known.empty()) {
            return known;
        }
        return copy.header.event.empty() ? "club" : copy.header.event;
    };

    std::vector<std::pair<const Copy*, std::string>> chosen;
    for (const auto& [id, copy] : newest) {
        // Tested on the newest copy alone: if that one has another format, the match is left out
        // and no older copy takes its place.
        if (copy->format != selection.format) {
            continue;
        }
        std::string competition = competitionOf(*copy);
        // An empty `keep` takes everything; otherwise it is given the competition as settled
        // above.
        if (selection.keep && !selection.keep(id, copy->header, competition)) {
            continue;
        }
        chosen.emplace_back(copy, std::move(competition));
    }
    // The map runs in text order of ids, so the matches are put in date order here. Ids are unique
    // by now, which leaves no ties and makes the order the same on every run.
    std::sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) {
        return orderOf(a.first->header.date, a.first->id) < orderOf(b.first->header.date, b.first->id);
    });
    for (const auto& [copy, competition] : chosen) {
        // Each file is parsed, visited and released in turn, so only one parsed document is held
        // at a time.
        Match match = matchOf(nlohmann::json::parse(sources_[copy->source]->read(copy->file)), copy->id, copy->format);
        match.competition = competition;
        visit(std::move(match));
        ++taken.matches;
    }
    return taken;
}

// The listed files need not account for the gap between files read and matches taken: matches of
// the other sex or another format, or refused by `keep`, are not listed. A group with nothing in
// it is left out.
std::string readSummaryText(const ReadSummary& read, const SelectionSummary& taken)
{
    std::ostringstream text;
    text << read.files << " JSON files read, " << taken.matches << " matches taken";
    const auto list = [&text](const char* what, const std::vector<SkippedFile>& files) {
        if (files.empty()) {
            return;
        }
        text << "\n  skipped, " << what << ": " << files.size();
        for (const SkippedFile& file : files) {
            text << "\n    " << file.file << " (" << file.reason << ")";
        }
    };
    list("other match types", read.otherMatchTypes);
    list("overs of other than six balls", read.otherBallsPerOver);
    list("not a readable match", read.unreadable);
    if (!taken.superseded.empty()) {
        text << "\n  older copies of a match passed over: " << taken.superseded.size();
        for (const std::string& copy : taken.superseded) {
            text << "\n    " << copy;
        }
    }
    return text.str();
}

// `summary` may be null when the caller does not need the counts. The matches keep the order in
// which they were visited.
MatchData loadMatches(const CricsheetReader& reader, const MatchSelection& selection, SelectionSummary* summary)
{
    MatchData data;
    data.format = selection.format;
    const SelectionSummary taken =
        reader.forEachMatch(selection, [&data](Match&& match) { data.matches.push_back(std::move(match)); });
    if (summary != nullptr) {
        *summary = taken;
    }
    return data;
}
