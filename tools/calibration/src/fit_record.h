// The record kept beside each calibration file: the settings it was fitted
// with and every match it was fitted on, each with a digest of that match's
// data as the fit reads it. With the record and a newer download, the fit
// can be made again on the same matches, and any match that has since gone
// or been revised is named.
#pragma once

#include <string>
#include <vector>

#include "match_data.h"

struct RecordedMatch {
    std::string id;
    std::string date;
    std::string digest;  // 16 hexadecimal digits
};

struct FitRecord {
    std::string file;  // "D502014"
    Format format = Format::odi;
    Players players = Players::men;
    std::string selection;  // which matches were asked for: "all", or the choice made
    std::string settings;   // every setting, as settingsText writes them
    std::vector<RecordedMatch> matches;
};

// A digest of everything the fit and the evaluations read of `match`: its
// id, date, competition and ground, the outcome and the target, and every
// delivery of both innings. Two copies of a match that the fit cannot tell
// apart have the same digest.
std::string matchDigest(const Match& match);

// The record of a fit of `data`.
FitRecord recordOf(const std::string& file, const MatchData& data, Players players, const std::string& selection,
                   const std::string& settings);

// The record's text, and back. readRecord throws std::runtime_error, naming
// `name`, when the text is not a record.
std::string recordText(const FitRecord& record);
FitRecord readRecord(const std::string& text, const std::string& name);

// The file name of the record of calibration file `file`: "D502014.record".
std::string recordFileName(const std::string& file);

// How a new fit's matches stand against a record's.
struct RecordChanges {
    std::vector<std::string> missing;  // recorded, but not in the download
    std::vector<std::string> revised;  // in the download with other data
};
RecordChanges changesSince(const FitRecord& recorded, const MatchData& now);
