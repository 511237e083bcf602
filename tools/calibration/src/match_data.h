// The ball-by-ball match data as the calibration needs it: matches with
// their result, and each innings as its sequence of deliveries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "curves/match_formats.h"

enum class Format { odi, t20 };

// The matches a calibration is fitted on: the men's, or the women's, which
// score lower and have calibration files of their own.
enum class Players { men, women };

// Every format the tool fits, in the order its commands take them.
inline constexpr Format toolFormats[] = {Format::odi, Format::t20};

// The programs' own description of the format: overs, balls per innings and
// calibration file name.
const FormatFacts& matchFormat(Format format);

// Overs per side, balls per innings and the file names of one format, as
// matchFormat describes them, with the tag of the format's data files.
struct FormatInfo {
    Format format;
    int overs;                    // 50 or 20
    int quotaBalls;               // 300 or 120
    const char* tag;              // "odi" or "t20", as in the data file names
    const char* calibrationName;  // "D502014" or "D202014"
};

const FormatInfo& formatInfo(Format format);

// "50 overs" or "20 overs", as titles name the format.
std::string oversName(Format format);

// "50-over" or "20-over", as in "a 50-over innings".
std::string oversAdjective(Format format);

struct Delivery {
    std::uint8_t over = 0;         // 0-based over number
    std::uint8_t legal = 0;        // 1 when the delivery counts toward the over
    std::uint8_t runs = 0;         // runs off this delivery, extras included
    std::uint8_t wickets = 0;      // wickets that count toward the ten
    std::int16_t score = 0;        // innings runs after this delivery
    std::uint8_t wicketsDown = 0;  // wickets lost after this delivery
};

struct Match {
    std::string id;  // Cricsheet's match id, the name of its file
    std::string date;
    // The competition's code: "ODI", "T20I" or "IT20" for internationals,
    // the download's code for a league ("IPL", "BBL", ...).
    std::string competition;
    std::string event;      // Cricsheet's name of the event, "" when none
    std::string gender;     // "male" or "female"
    std::string matchType;  // "ODI", "T20" or "IT20"
    std::string teamType;   // "international" or "club"
    std::string venue;
    bool uninterrupted = false;
    int firstTotal = 0;  // team-1's scorecard total, penalty runs included
    // 1 when the side batting second won, 0 when the side batting first
    // won, -1 for a tie or no result.
    int secondWon = -1;
    bool tie = false;
    // Team-2's target as recorded: runs to win and the balls it was set in
    // (the scheduled quota in an uninterrupted match); -1 when not recorded.
    int targetRuns = -1;
    int targetBalls = -1;
    // The chase began with fewer balls than the scheduled quota: team-1's
    // innings was cut too (the match was shortened before the chase), or
    // both sides were given the same shorter innings before play.
    bool chaseBeganShort = false;
    std::vector<Delivery> first;
    std::vector<Delivery> second;
};

struct MatchData {
    Format format = Format::odi;
    std::vector<Match> matches;  // in order of date, then of match id
};

// The matches of `data` for which `keep` holds, in the same order.
template <typename Keep>
MatchData subset(const MatchData& data, Keep keep)
{
    MatchData out;
    out.format = data.format;
    for (const Match& match : data.matches) {
        if (keep(match)) {
            out.matches.push_back(match);
        }
    }
    return out;
}

// Runs and wickets of an innings at the end of `overs` completed overs, and
// whether it went on after that (a later delivery exists).
struct InningsAt {
    int score = 0;
    int wicketsDown = 0;
    bool goesOn = false;
};
InningsAt inningsAt(const std::vector<Delivery>& innings, int overs);
