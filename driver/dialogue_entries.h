#pragma once
// Entries shared by the steps of a case at the console: overs and balls as
// typed, and the complaint that refuses an entry before it is asked again.

#include <string_view>

#include "case_core/entry_rules.h"
#include "case_core/overs_and_balls.h"
#include "driver/console.h"

inline OversAndBalls readOversAndBalls(Console& console)
{
    const auto values = console.readOversAndBalls();
    return {values[0], values[1]};
}

// The complaint's text lines, as the entry's rule words them.
inline void writeComplaintLines(Console& console, std::string_view complaint)
{
    for (std::size_t start = 0; start <= complaint.size();) {
        const std::size_t end = complaint.find('\n', start);
        console.writeTextLine(complaint.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

// A refused entry: its complaint between two spacer lines.
inline void complain(Console& console, const EntryRefusal& refused)
{
    console.spacerLine();
    writeComplaintLines(console, refused.complaint);
    console.spacerLine();
}
