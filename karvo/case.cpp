/*
 * Looks up the facts of a case's format, picks a calibration table and hands both to
 * computeOutcome, which does the arithmetic. An unknown format is turned away before any table is
 * touched, since the shipped tables are indexed by the format's place in formatFactsList. The
 * typed lines come from that same computation, through an optional last argument that collects
 * them.
 */
#include "karvo/case.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <vector>

#include "case_core/case_check.h"
#include "case_core/case_outcome.h"
#include "curves/calibration_files.h"
#include "curves/match_formats.h"
#include "ground/stop.h"
#include "karvo/case_answers.h"
#include "karvo/shipped_calibrations.h"

// The public header states these figures again, needing nothing else.
static_assert(karvo::ballsPerOver == ::ballsPerOver && karvo::wicketColumns == ::wicketColumns);

namespace karvo {

namespace {

// The description of the case's format, the one whose overs it names;
// nullptr for a format the programs do not have.
const FormatFacts* formatOf(Format format)
{
    for (const FormatFacts* described : formatFactsList)
        if (described->maxOvers == static_cast<std::int32_t>(format)) return described;
    return nullptr;
}

// The shipped calibrations of every format, the men's and the women's, read
// once.
const CalibrationTable& shippedTable(const FormatFacts& format, Players players)
{
    // Filled on the first call and shared by later ones; the order of the pushes, men then women
    // within each format, is what the index below relies on.
    static const std::vector<CalibrationTable> tables = [] {
        std::vector<CalibrationTable> read;
        for (const FormatFacts* described : formatFactsList)
            for (const ::Players whose : {::Players::men, ::Players::women}) {
                const std::string name = calibrationFileFor(described->calibrationFileName, whose);
                std::istringstream in{std::string(shippedCalibration(name))};
                read.push_back(readCalibrationTable(in, name));
            }
        return read;
    }();
    // Compares addresses, so `format` must be the very object the list points to; a copy would not
    // be found and the index would run past the tables.
    const auto at = std::find(std::begin(formatFactsList), std::end(formatFactsList), &format);
    // Two tables to a format: the women's table of the second format is at 1 * 2 + 1 = 3.
    return tables[static_cast<std::size_t>(at - std::begin(formatFactsList)) * 2 + (players == Players::women ? 1 : 0)];
}

Refusal unknownFormat()
{
    return {"format", "the format must be 50 (ODI) or 20 (T20)", ""};
}

}  // namespace

Answer computeCase(const Case& match)
{
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) return unknownFormat();
    return computeOutcome(match, *format, shippedTable(*format, match.players));
}

Answer computeCase(const Case& match, std::string_view calibrationText)
{
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) return unknownFormat();
    // Declared outside the try so that only a failure to read the text becomes a calibration
    // refusal; a StopProgram thrown by computeOutcome still reaches the caller.
    CalibrationTable table;
    try {
        std::istringstream in{std::string(calibrationText)};
        table = readCalibrationTable(in, std::string(format->calibrationFileName));
    } catch (const StopProgram& stop) {
        return Refusal{"calibration", stop.what(), ""};
    }
    return computeOutcome(match, *format, table);
}

CaseCheck checkCase(const PartialCase& match)
{
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) {
        const Refusal unknown = unknownFormat();
        // The format is the only finding here, because checkCaseSoFar cannot run without its
        // facts.
        return {{{unknown.entry, "unknownFormat", unknown.reason, "", 0.0, 0}}, {}, {}};
    }
    return checkCaseSoFar(match, *format);
}

TypedCase typedCase(const Case& match)
{
    TypedCase typed;
    const FormatFacts* format = formatOf(match.format);
    // The answer is dropped and the lines are kept whatever it was, unlike in consoleAnswers.
    if (format != nullptr) computeOutcome(match, *format, shippedTable(*format, match.players), &typed.lines);
    return typed;
}

std::string joinedLines(const std::vector<TypedLine>& lines)
{
    std::string joined;
    // An empty answer still adds its line end, which is a bare Enter at the console.
    for (const TypedLine& line : lines) joined += line.text + "\n";
    return joined;
}

std::string consoleAnswers(const Case& match)
{
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) return {};
    TypedAnswers typed;
    const Answer answer = computeOutcome(match, *format, shippedTable(*format, match.players), &typed);
    // Lines may have been noted before a refusal, so they are discarded rather than returned as a
    // partial dialogue.
    if (!std::holds_alternative<Outcome>(answer)) return {};
    return joinedLines(typed);
}

std::string_view stepName(TargetStep step)
{
    switch (step) {
    case TargetStep::uninterrupted:
        return "uninterrupted";
    case TargetStep::firstInnings:
        return "firstInnings";
    case TargetStep::betweenInnings:
        return "betweenInnings";
    case TargetStep::chase:
        return "chase";
    }
    return "";
}

}  // namespace karvo
