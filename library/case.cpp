/*
 * Computes, checks or types out a match case by finding its format, then a calibration table, and
 * handing both to computeOutcome. One computation serves two ends: it returns the figures or a
 * refusal, and the optional list passed to it collects the console lines as it goes. Checking a
 * partial case takes a shorter path without a table. Shipped tables are shared for the life of the
 * program, while a table read from a file or text lives in the calling function.
 */
#include "karvo/case.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "case_core/case_check.h"
#include "case_core/case_outcome.h"
#include "curves/calibration_files.h"
#include "curves/match_formats.h"
#include "ground/stop.h"
#include "library/case_answers.h"
#include "library/shipped_calibrations.h"

// The public header states these figures again, needing nothing else.
static_assert(karvo::ballsPerOver == ::ballsPerOver && karvo::wicketColumns == ::wicketColumns);

namespace karvo {

namespace {

// The description of the case's format, the one whose overs it names;
// nullptr for a format the programs do not have.
const FormatFacts* formatOf(Format format)
{
    // The enumerators' values are the overs themselves, so Format::t20 matches the description
    // with maxOvers 20, and a cast value such as 35 matches none.
    for (const FormatFacts* described : formatFactsList)
        if (described->maxOvers == static_cast<std::int32_t>(format)) return described;
    return nullptr;
}

// The shipped calibration of every set for every format, each read once,
// by its file's name below the data folder.
const CalibrationTable& shippedTable(const std::string& fileName)
{
    // A function-local static is filled once, at the first call, even with several threads; the
    // references handed out stay valid because the map is const.
    static const std::map<std::string, CalibrationTable, std::less<>> tables = [] {
        std::map<std::string, CalibrationTable, std::less<>> read;
        for (const FormatFacts* described : formatFactsList)
            for (const ShippedCalibrationSet& set : calibrationSets)
                if (hasFileFor(set, *described)) {
                    const std::string name = calibrationFileOf(set, *described);
                    std::istringstream in{std::string(shippedCalibration(name))};
                    read.emplace(name, readCalibrationTable(in, name));
                }
        return read;
    }();
    // at() throws std::out_of_range for a name not read above, so the caller settles first that
    // the set has a file for the format.
    return tables.at(fileName);
}

// The calibration `match` names: the table, read into `fromFile` when it is
// a file's, or why it cannot be had.
std::variant<const CalibrationTable*, Refusal> calibrationOf(const Case& match, const FormatFacts& format,
                                                             CalibrationTable& fromFile)
{
    if (!match.calibrationFile.empty()) {
        if (match.players != defaultCalibrationSet().name)
            return Refusal{"calibrationFile",
                           "cannot be given with players \"" + match.players + "\"; choose the calibration of one", ""};
        std::ifstream in(match.calibrationFile);
        if (!in) return Refusal{"calibrationFile", "Cannot open the calibration file " + match.calibrationFile, ""};
        try {
            fromFile = readCalibrationTable(in, match.calibrationFile);
        } catch (const StopProgram& stop) {
            return Refusal{"calibrationFile", stop.what(), ""};
        }
        // Points into the caller's table, which must therefore outlive the returned variant; a
        // shipped table needs no such care.
        return &fromFile;
    }
    // Must come before the lookup below, whose result is dereferenced unchecked.
    if (const std::string why = calibrationSetRefusal(match.players, format); !why.empty())
        return Refusal{"players", why, ""};
    return &shippedTable(calibrationFileOf(*calibrationSetNamed(match.players), format));
}

// Figures from other curves than the default say whose they are: the
// calibration the case names (which a calibration text stands in for).
Answer withCalibrationNamed(Answer answer, const Case& match)
{
    if (auto* outcome = std::get_if<Outcome>(&answer)) {
        // The path goes first because a case computed from calibration text skips calibrationOf
        // and may carry both a path and a non-default set.
        if (!match.calibrationFile.empty())
            outcome->calibration = match.calibrationFile;
        else if (match.players != defaultCalibrationSet().name)
            outcome->calibration = match.players;
    }
    return answer;
}

Refusal unknownFormat()
{
    return {"format", "the format must be " + std::string(formatChoices), ""};
}

}  // namespace

std::vector<std::string> calibrationSetNames()
{
    std::vector<std::string> names;
    for (const ShippedCalibrationSet& set : calibrationSets) names.emplace_back(set.name);
    return names;
}

Answer computeCase(const Case& match)
{
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) return unknownFormat();
    CalibrationTable fromFile;
    const auto calibration = calibrationOf(match, *format, fromFile);
    if (const auto* refusal = std::get_if<Refusal>(&calibration)) return *refusal;
    return withCalibrationNamed(computeOutcome(match, *format, *std::get<const CalibrationTable*>(calibration)), match);
}

Answer computeCase(const Case& match, std::string_view calibrationText)
{
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) return unknownFormat();
    CalibrationTable table;
    try {
        // The case's players and calibrationFile are not looked up on this path; they still label
        // the outcome below.
        std::istringstream in{std::string(calibrationText)};
        table = readCalibrationTable(in, std::string(format->calibrationFileName));
    } catch (const StopProgram& stop) {
        return Refusal{"calibration", stop.what(), ""};
    }
    return withCalibrationNamed(computeOutcome(match, *format, table), match);
}

CaseCheck checkCase(const PartialCase& match)
{
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) {
        const Refusal unknown = unknownFormat();
        // One broken rule, then no stoppage questions and no notices: without a format there is no
        // limit on the overs to check against.
        return {{{unknown.entry, "unknownFormat", unknown.reason, "", 0.0, 0}}, {}, {}};
    }
    return checkCaseSoFar(match, *format);
}

TypedCase typedCase(const Case& match)
{
    TypedCase typed;
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) return typed;
    CalibrationTable fromFile;
    const auto calibration = calibrationOf(match, *format, fromFile);
    // The returned answer is dropped, so a refused case still keeps the lines noted up to the
    // refused entry. Without a calibration the list stays empty.
    if (const auto* const* table = std::get_if<const CalibrationTable*>(&calibration))
        computeOutcome(match, *format, **table, &typed.lines);
    return typed;
}

std::string joinedLines(const std::vector<TypedLine>& lines)
{
    std::string joined;
    // The last line gets its end too, and so does an empty one for a bare Enter: "30,2" followed
    // by "" becomes "30,2\n\n".
    for (const TypedLine& line : lines) joined += line.text + "\n";
    return joined;
}

std::string consoleAnswers(const Case& match)
{
    const FormatFacts* format = formatOf(match.format);
    if (format == nullptr) return {};
    CalibrationTable fromFile;
    const auto calibration = calibrationOf(match, *format, fromFile);
    const auto* const* table = std::get_if<const CalibrationTable*>(&calibration);
    if (table == nullptr) return {};
    TypedAnswers typed;
    const Answer answer = computeOutcome(match, *format, **table, &typed);
    // Unlike typedCase, a refused case gives no text at all, not the lines before the refusal.
    if (!std::holds_alternative<Outcome>(answer)) return {};
    return joinedLines(typed);
}

std::string_view stepName(TargetStep step)
{
    // outcomeToJson writes these names as a target's step, so renaming one changes the JSON.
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
