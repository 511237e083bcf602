/*
 * Turns a Format into its description and display names, and replays an innings to its state at
 * the end of a given over.
 */
#include "match_data.h"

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
    // Built on first use and kept for the program's life, so callers may hold on to the returned
    // reference.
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

InningsAt inningsAt(const std::vector<Delivery>& innings, int overs)
{
    InningsAt at;
    for (const Delivery& d : innings) {
        // Overs are 0-based: for 10 completed overs, the deliveries of overs 0 to 9 count.
        if (d.over >= overs) {
            at.goesOn = true;
            break;
        }
        at.score = d.score;
        at.wicketsDown = d.wicketsDown;
    }
    return at;
}
