// Which matches a fit takes as its own: a competition (by the code of its
// download, "IPL", or by Cricsheet's event name), a team type, a match type
// and a span of dates, within the format and players of the call. A fit for
// a choice borrows strength from the rest of the matches (see poolMatches
// in CalibrationOptions).
#pragma once

#include <string>
#include <vector>

#include "cricsheet_match.h"
#include "match_data.h"

struct MatchChoice {
    std::vector<std::string> competitions;  // codes or event names; empty for every one
    std::string teamType;                   // "international" or "club"; empty for both
    std::string matchType;                  // "T20", "IT20", "ODI"; empty for any
    std::string from;                       // first day, YYYY-MM-DD; empty for no bound
    std::string before;                     // the day after the last, YYYY-MM-DD; empty for no bound

    // True when the choice leaves some match out: the fit then has matches
    // of its own and a pool beside them.
    bool narrows() const;

    bool keeps(const std::string& date, const std::string& competition, const std::string& event,
               const std::string& teamType, const std::string& matchType) const;
    bool keeps(const Match& match) const;

    // "all", or what is chosen: "competition IPL, from 2015-01-01".
    std::string describe() const;
};

// The choice that describe() wrote; throws std::runtime_error on a text
// it did not write.
MatchChoice choiceDescribed(const std::string& text);
