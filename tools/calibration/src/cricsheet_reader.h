// Cricsheet's downloads read as the calibration's matches. The reader goes
// through every file once to index it (checking that it is a match it can
// use, and which copy of each match is the newest), then hands out the
// chosen matches one at a time, in order of date and id, reading each file
// again. Only the index stays in memory: a few strings a match, however
// many matches the downloads hold.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cricsheet_match.h"
#include "json_sources.h"
#include "match_data.h"

// A file passed over, and why.
struct SkippedFile {
    std::string file;    // "odis_json.zip:1234.json"
    std::string reason;  // "match type Test", "not JSON: ...", ...
};

// What the index found: the files read and those passed over, by kind.
struct ReadSummary {
    std::size_t files = 0;
    std::vector<SkippedFile> otherMatchTypes;    // Tests, domestic one-dayers, ...
    std::vector<SkippedFile> otherBallsPerOver;  // overs of other than six balls (The Hundred)
    std::vector<SkippedFile> unreadable;         // not JSON, or not what a match needs
};

// Which matches a call takes: one format and one sex; `keep`, when set,
// chooses further by what a match file says of itself and its competition.
struct MatchSelection {
    using Keep = std::function<bool(const std::string& id, const MatchHeader&, const std::string& competition)>;
    Format format = Format::odi;
    Players players = Players::men;
    Keep keep;
};

// The paths of a comma-separated list, empty items passed over.
std::vector<std::string> listOf(const std::string& paths);

// What a call took: the matches, and the older copies of them passed over.
struct SelectionSummary {
    std::size_t matches = 0;
    std::vector<std::string> superseded;  // "odis_json.zip:1234.json (kept t20s_json.zip:1234.json)"
};

class CricsheetReader {
public:
    // Indexes every JSON file of `paths` (each a zip download or a folder:
    // see openSources). Throws ArchiveError, naming the archive, when one
    // cannot be read whole: nothing of it is used.
    explicit CricsheetReader(const std::vector<std::string>& paths);

    const ReadSummary& summary() const { return summary_; }

    // Hands `visit` each selected match, the newest copy of each match id,
    // in order of date and then id.
    SelectionSummary forEachMatch(const MatchSelection& selection, const std::function<void(Match&&)>& visit) const;

private:
    struct Copy {
        std::string id;
        MatchHeader header;
        Format format;
        std::string folderCode;  // the competition its download names, "" for none
        std::size_t source;
        std::size_t file;
    };
    std::string fileName(const Copy& copy) const;

    std::vector<std::unique_ptr<JsonSource>> sources_;
    std::vector<Copy> copies_;
    ReadSummary summary_;
};

// The summary's lines for a person: counts, and every file passed over.
std::string readSummaryText(const ReadSummary& read, const SelectionSummary& taken);

// The selected matches gathered for a fit or an evaluation, with what the
// selection took in `summary` when given.
MatchData loadMatches(const CricsheetReader& reader, const MatchSelection& selection,
                      SelectionSummary* summary = nullptr);
