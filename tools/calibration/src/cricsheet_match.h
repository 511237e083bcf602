// One Cricsheet JSON match file turned into the match the calibration reads:
// its facts (dates, sex, type, competition, the target and the outcome) and
// both innings ball by ball.
#pragma once

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "match_data.h"

// A file that parses as JSON but lacks what a match needs (its dates, its
// type, innings of the right shape); what() says what.
struct MatchFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Which copy of a match is the newest: meta.data_version as a list of
// numbers, then meta.revision, then meta.created.
struct CopyVersion {
    std::vector<int> dataVersion;
    int revision = 0;
    std::string created;

    auto operator<=>(const CopyVersion&) const = default;
};

// What a match file says about itself, enough to choose and select it
// without its innings.
struct MatchHeader {
    std::string date;       // the first day, YYYY-MM-DD
    std::string gender;     // "male" or "female"
    std::string matchType;  // "ODI", "T20", "IT20", "Test", "ODM", ...
    std::string teamType;   // "international" or "club"
    std::string event;      // the event's name, "" when none
    int ballsPerOver = 6;
    CopyVersion version;
};

// The header of `doc`. Throws MatchFileError when it lacks the match type
// or the dates.
MatchHeader matchHeaderOf(const nlohmann::json& doc);

// The format whose tables take a match of `matchType`: ODIs the 50-over,
// T20s of every kind the 20-over; false for any other type.
bool formatOfMatchType(const std::string& matchType, Format& format);

// The match of `doc`, whose file is named `id`.json, in `format`: both
// regular innings (super overs left out) delivery by delivery, the target
// and overs recorded for the chase, whether the match was played without
// interruption, and who won. The competition is left empty for the reader
// to fill. Throws MatchFileError when a field has the wrong shape.
Match matchOf(const nlohmann::json& doc, const std::string& id, Format format);

// The competition code in a Cricsheet download's name: "ipl_json" or
// "ipl_male_json" -> "IPL"; "" for the downloads that hold every
// competition of a kind (odis, t20s, all, recently added, ...).
std::string competitionOfFolder(const std::string& folder);

// The competition code for an event's name, for matches read from a
// download that names none: "Indian Premier League 2019" -> "IPL"; "" when
// the name is not known.
std::string competitionOfEvent(const std::string& event);
