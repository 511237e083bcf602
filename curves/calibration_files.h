#pragma once
// The calibration sets the programs ship. Each is one body of matches the
// curves were fitted on, with a file for each format it covers, named as the
// format's own (D502014, ...) in a folder of its own below the programs' data
// folder. Women's matches score lower than men's, and a par or target fitted
// on the one is not fair for the other, so the women's have a set of their
// own; the men's, the first row, is read unless another is asked for.
//
// Everything that names a set reads this list: the programs' options, their
// usage and title screen, the library's case, karvo-case's JSON and schema,
// the npm types; the build reads its rows for the files it copies, installs
// and builds into the library (cmake/calibration_sets.cmake). A new set is a
// row here and its files in data/<folder>/.

#include <span>
#include <string>
#include <string_view>

#include "curves/match_formats.h"

// One calibration set the programs ship.
struct ShippedCalibrationSet {
    std::string_view name;       // as typed: --women, "players": "women"
    std::string_view folder;     // of its files below the data folder; "" for the data folder itself
    std::string_view titleLine;  // the title screen's words for it; "" adds no line
    std::string_view fittedOn;   // what the usage says it is fitted on
    std::string_view formats;    // the formats it has a file for, by name, parted by blanks
};

// One row a line, as the build reads them.
// clang-format off
inline constexpr ShippedCalibrationSet calibrationSets[] = {
    {"men", "", "", "fitted on men's matches", "odi t20"},
    {"women", "women", "for women's matches", "fitted on women's matches", "odi t20"},
};
// clang-format on

using CalibrationSets = std::span<const ShippedCalibrationSet>;

// The set read unless another is asked for.
constexpr const ShippedCalibrationSet& defaultCalibrationSet(CalibrationSets sets = calibrationSets)
{
    return sets.front();
}

// The set of that name; nullptr for none.
constexpr const ShippedCalibrationSet* calibrationSetNamed(std::string_view name,
                                                           CalibrationSets sets = calibrationSets)
{
    for (const ShippedCalibrationSet& set : sets)
        if (set.name == name) return &set;
    return nullptr;
}

// Whether `set` has a file for `format`.
constexpr bool hasFileFor(const ShippedCalibrationSet& set, const FormatFacts& format)
{
    std::string_view rest = set.formats;
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == format.name) return true;
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return false;
}

// The file of `set` for `format`, below the data folder: "D502014" or
// "women/D502014".
inline std::string calibrationFileOf(const ShippedCalibrationSet& set, const FormatFacts& format)
{
    const std::string name(format.calibrationFileName);
    return set.folder.empty() ? name : std::string(set.folder) + "/" + name;
}

// The rule a set's name keeps to: "must be \"men\" or \"women\"".
inline std::string calibrationSetNameRule(CalibrationSets sets = calibrationSets)
{
    std::string rule = "must be ";
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (i > 0) rule += i + 1 == sets.size() ? " or " : ", ";
        // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict)
        // on a literal added to a temporary string.
        rule += '"';
        rule += sets[i].name;
        rule += '"';
    }
    return rule;
}

// Why the set named `name` cannot calibrate a case of `format`: no set has
// that name, or the set has no file for the format; "" when it can.
inline std::string calibrationSetRefusal(std::string_view name, const FormatFacts& format,
                                         CalibrationSets sets = calibrationSets)
{
    const ShippedCalibrationSet* set = calibrationSetNamed(name, sets);
    if (set == nullptr) return calibrationSetNameRule(sets);
    if (hasFileFor(*set, format)) return "";
    std::string refusal = "\"";
    refusal += name;
    refusal += "\" has no calibration file for ";
    refusal += std::to_string(format.maxOvers);
    refusal += "-over matches";
    return refusal;
}
