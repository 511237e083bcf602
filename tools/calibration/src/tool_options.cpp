/*
 * Turns the command line's words into a ToolCall, and converts fit settings between text and
 * CalibrationOptions. parseArguments copies the defaults, then lets the table's setter for each
 * named option check its value and store it; a value that fails its check ends the parse with a
 * UsageError. Settings and grids are tried through withOverrides while parsing but kept as text,
 * to be applied to a fit's options later. One table of keys and fields serves both withOverrides,
 * which reads settings, and settingsText, which writes them. forPlayers is a separate step for
 * after the parse, when it can compare the final options with the defaults, so it does not matter
 * where --players stood among the options.
 */
#include "tool_options.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <utility>

#include "curves/calibration_files.h"
#include "curves/match_formats.h"
#include "tool_commands.h"

namespace {

// The options, as the usage lists them after the commands.
constexpr const char* optionsUsage =
    "options: --data PATH,... (Cricsheet zip downloads, or folders of them or of JSON files)\n"
    "         --out DIR --record DIR --calibration DIR --plots DIR --scratch DIR --folds N\n"
    "         --competition CODE,... (a download's code such as IPL, or an event's name)\n"
    "         --team-type international|club --match-type T20|IT20|ODI --from DATE --before DATE\n"
    "         --pool-grid W,... --judge-pool W|all --until DATE\n"
    "         --odi-cutoff DATE --t20-cutoff DATE\n"
    "         --odi-settings K=V,... --t20-settings K=V,...\n"
    "         --odi-grid K=V;... --t20-grid K=V;... --candidate DIR,... --breakdown yes|no\n"
    "         --models yes|no --plots-out yes|no --draws N --split folds|date\n"
    "         --players men|women (women: the women's matches of the same downloads, their\n"
    "         settings, and their files in women/ below each default folder)\n";

// A count: digits only, no sign, within an int.
int countOf(const std::string& option, const std::string& value)
{
    // The limit of nine digits keeps std::stoi below from overflowing: 999999999 fits a 32-bit
    // int, while ten digits might not. Leading zeros count towards the nine, and 0 itself is
    // accepted.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 9) {
        throw UsageError(option + " takes a count (a whole number of at most 9 digits), not \"" + value + "\"");
    }
    return std::stoi(value);
}

// Only the exact lower-case words are accepted, so "Yes" or "1" is refused rather than read as no.
bool yesOrNo(const std::string& option, const std::string& value)
{
    if (value != "yes" && value != "no") {
        throw UsageError(option + " takes yes or no, not \"" + value + "\"");
    }
    return value == "yes";
}

// Checks the shape and returns the text unchanged. The calendar is not consulted, so 2024-02-31
// passes. With the year first and zeros filled in, dates of this shape sort as plain strings in
// the order of time.
std::string dateOf(const std::string& option, const std::string& value)
{
    bool shaped = value.size() == 10;
    // A wrong length leaves `shaped` false from the start, so the loop does not run; otherwise it
    // stops at the first character out of place. Positions 4 and 7 must hold the dashes, the
    // others digits.
    for (std::size_t i = 0; shaped && i < value.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        // The cast matters: std::isdigit is undefined for a negative char, which a byte outside
        // ASCII can be.
        shaped = dash ? value[i] == '-' : std::isdigit(static_cast<unsigned char>(value[i])) != 0;
    }
    if (!shaped) {
        throw UsageError(option + " takes a date YYYY-MM-DD, not \"" + value + "\"");
    }
    return value;
}

// A finite number that fills the whole of `text`.
double numberOf(const std::string& key, const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const double value = std::strtod(begin, &end);
    // strtod skips leading spaces and stops quietly at the first character it cannot use.
    // Comparing `end` with the text's end refuses "0.5x", and the test of the first character
    // refuses " 0.5".
    const bool whole =
        !text.empty() && end == begin + text.size() && std::isspace(static_cast<unsigned char>(text[0])) == 0;
    // ERANGE catches numbers too large or too small for a double, such as 1e999; isfinite catches
    // "inf" and "nan", which strtod reads without an error.
    if (!whole || errno == ERANGE || !std::isfinite(value)) {
        throw UsageError("setting " + key + " takes a number, not \"" + text + "\"");
    }
    return value;
}

// Refuses a settings list that withOverrides would refuse.
std::string settingsOf(const std::string& value)
{
    // Called for its exceptions alone, so that a bad list is reported while the command line is
    // read. What withOverrides refuses depends on the text and not on the starting options, so
    // default ones serve for the trial.
    static_cast<void>(withOverrides(CalibrationOptions{}, value));
    return value;
}

// Checks a grid, whose candidates are parted by ';' and are each a settings list of their own:
// "power=1,pool=5;power=2" is tried as two lists. The grid is returned whole, not split. An empty
// candidate passes, as it overrides nothing.
std::string gridOf(const std::string& value)
{
    std::istringstream list(value);
    std::string item;
    while (std::getline(list, item, ';')) {
        static_cast<void>(withOverrides(CalibrationOptions{}, item));
    }
    return value;
}

// Every setting of a fit that is one number: its key on the command line
// and in a fit's record, and its field. The progress shape, nine numbers,
// is the key "shape".
struct Setting {
    const char* key;
    double CalibrationOptions::*field;
};

// Rows are searched by key when settings are read and walked in order when they are written, so a
// new row takes effect in both directions. Renaming a key makes withOverrides refuse text written
// under the old one.
constexpr Setting settingTable[] = {
    {"quantile", &CalibrationOptions::quantile},      {"weight", &CalibrationOptions::wicketWeight},
    {"power", &CalibrationOptions::weightPower},      {"elasticity", &CalibrationOptions::wicketElasticity},
    {"progress", &CalibrationOptions::progressPower}, {"progresslevel", &CalibrationOptions::progressLevel},
    {"shrink", &CalibrationOptions::levelShrink},     {"shrinkabove", &CalibrationOptions::levelShrinkAbove},
    {"full", &CalibrationOptions::t20ProgressAtFull}, {"reveal", &CalibrationOptions::revealPower},
    {"typical", &CalibrationOptions::typicalTotal},   {"ceiling", &CalibrationOptions::conditionsCeiling},
    {"halflife", &CalibrationOptions::halfLifeYears}, {"pool", &CalibrationOptions::poolMatches},
    {"tailweight", &CalibrationOptions::tailWeight},  {"tailfrom", &CalibrationOptions::tailFrom},
};

// Finds the row for a key by exact, case-sensitive match, or returns null, which withOverrides
// turns into a UsageError. "shape" has no row and is handled before this is called.
const Setting* settingNamed(const std::string& key)
{
    for (const Setting& setting : settingTable) {
        if (key == setting.key) {
            return &setting;
        }
    }
    return nullptr;
}

// The shortest text that reads back as the same number.
std::string exactText(double value)
{
    // Room enough for any double: the shortest form needs at most 24 characters, as in
    // -2.2250738585072014e-308. That is why only the end pointer of the result is used; to_chars
    // writes no terminating null.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// One option and the setter that stores its value. The setter is handed the option's name as well,
// so that shared checks such as countOf can name it in their messages.
struct Option {
    const char* name;
    std::function<void(ToolOptions&, const std::string& name, const std::string& value)> set;
};

// Built on the first call and kept for the program's life, so parseArguments may hold a pointer to
// an entry. The usage's text is written separately: a new option needs a row here and a line in
// optionsUsage.
const std::vector<Option>& optionTable()
{
    static const std::vector<Option> table{
        {"--data", [](ToolOptions& o, const std::string&, const std::string& v) { o.dataDir = v; }},
        {"--record", [](ToolOptions& o, const std::string&, const std::string& v) { o.recordDir = v; }},
        {"--out", [](ToolOptions& o, const std::string&, const std::string& v) { o.outDir = v; }},
        {"--calibration", [](ToolOptions& o, const std::string&, const std::string& v) { o.calibrationDir = v; }},
        {"--plots", [](ToolOptions& o, const std::string&, const std::string& v) { o.plotsDir = v; }},
        {"--scratch", [](ToolOptions& o, const std::string&, const std::string& v) { o.scratchDir = v; }},
        {"--folds", [](ToolOptions& o, const std::string& n, const std::string& v) { o.folds = countOf(n, v); }},
        {"--draws", [](ToolOptions& o, const std::string& n, const std::string& v) { o.draws = countOf(n, v); }},
        {"--competition",
         [](ToolOptions& o, const std::string&, const std::string& v) {
             std::istringstream names(v);
             std::string name;
             while (std::getline(names, name, ',')) {
                 if (!name.empty()) {
                     // Names are added to the list, so a repeated --competition widens the choice,
                     // where repeating another option replaces its earlier value. Empty names, as
                     // in "IPL,,ODI", are dropped.
                     o.choice.competitions.push_back(name);
                 }
             }
         }},
        {"--team-type",
         [](ToolOptions& o, const std::string& n, const std::string& v) {
             if (v != "international" && v != "club") {
                 throw UsageError(n + " takes international or club, not \"" + v + "\"");
             }
             o.choice.teamType = v;
         }},
        {"--match-type", [](ToolOptions& o, const std::string&, const std::string& v) { o.choice.matchType = v; }},
        {"--from", [](ToolOptions& o, const std::string& n, const std::string& v) { o.choice.from = dateOf(n, v); }},
        {"--before",
         [](ToolOptions& o, const std::string& n, const std::string& v) { o.choice.before = dateOf(n, v); }},
        {"--pool-grid",
         [](ToolOptions& o, const std::string& n, const std::string& v) {
             std::istringstream weights(v);
             std::string weight;
             while (std::getline(weights, weight, ',')) {
                 // Only checks that each weight is a number; the list is stored as text. An empty
                 // entry between commas is refused, since numberOf takes no empty text.
                 static_cast<void>(numberOf(n, weight));
             }
             o.poolGrid = v;
         }},
        {"--judge-pool",
         [](ToolOptions& o, const std::string& n, const std::string& v) {
             // "all" is stored as -1, a value no given weight can have because negative ones are
             // refused just below: "0.5" gives 0.5, "-1" throws. Code that reads judgePool must
             // test for a negative value before using it as a weight.
             o.judgePool = v == "all" ? -1.0 : numberOf(n, v);
             if (v != "all" && o.judgePool < 0.0) {
                 throw UsageError(n + " takes a pool weight of 0 or more, or all, not \"" + v + "\"");
             }
         }},
        {"--until", [](ToolOptions& o, const std::string& n, const std::string& v) { o.until = dateOf(n, v); }},
        {"--odi-cutoff",
         [](ToolOptions& o, const std::string& n, const std::string& v) { o.odi.cutoff = dateOf(n, v); }},
        {"--t20-cutoff",
         [](ToolOptions& o, const std::string& n, const std::string& v) { o.t20.cutoff = dateOf(n, v); }},
        {"--odi-settings",
         [](ToolOptions& o, const std::string&, const std::string& v) { o.odi.settings = settingsOf(v); }},
        {"--t20-settings",
         [](ToolOptions& o, const std::string&, const std::string& v) { o.t20.settings = settingsOf(v); }},
        {"--odi-grid", [](ToolOptions& o, const std::string&, const std::string& v) { o.odi.grid = gridOf(v); }},
        {"--t20-grid", [](ToolOptions& o, const std::string&, const std::string& v) { o.t20.grid = gridOf(v); }},
        {"--candidate", [](ToolOptions& o, const std::string&, const std::string& v) { o.candidates = v; }},
        {"--breakdown",
         [](ToolOptions& o, const std::string& n, const std::string& v) { o.breakdown = yesOrNo(n, v); }},
        {"--models", [](ToolOptions& o, const std::string& n, const std::string& v) { o.models = yesOrNo(n, v); }},
        {"--plots-out", [](ToolOptions& o, const std::string& n, const std::string& v) { o.plotsOut = yesOrNo(n, v); }},
        {"--players",
         [](ToolOptions& o, const std::string& n, const std::string& v) {
             if (v != "men" && v != "women") {
                 throw UsageError(n + " takes men or women, not \"" + v + "\"");
             }
             o.players = v == "women" ? Players::women : Players::men;
         }},
        {"--split",
         [](ToolOptions& o, const std::string& n, const std::string& v) {
             if (v != "folds" && v != "date") {
                 throw UsageError(n + " takes folds or date, not \"" + v + "\"");
             }
             o.splitByDate = v == "date";
         }},
    };
    return table;
}

}  // namespace

// The text is put together once, on the first call, and the reference stays valid afterwards.
const std::string& usageText()
{
    static const std::string text =
        std::string("usage: karvo_calibrate COMMAND [OPTION VALUE]...\ncommands:\n") + commandsUsage() + optionsUsage;
    return text;
}

// The first argument is the command and the rest are read as pairs of name and value. Options are
// applied from left to right onto a copy of `defaults`, so a later --out replaces an earlier one.
ToolCall parseArguments(const std::vector<std::string>& arguments, const ToolOptions& defaults)
{
    if (arguments.empty()) {
        throw UsageError("no command");
    }
    ToolCall call{arguments[0], defaults};
    if (!isToolCommand(call.command)) {
        throw UsageError("unknown command \"" + call.command + "\"");
    }
    // Steps over two arguments at a time. The value is taken as it stands even if it looks like an
    // option: in "--out --data x", "--data" becomes the folder and "x" is then refused as an
    // unknown option.
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const Option* option = nullptr;
        for (const Option& candidate : optionTable()) {
            if (name == candidate.name) {
                option = &candidate;
            }
        }
        if (option == nullptr) {
            throw UsageError("unknown option \"" + name + "\"");
        }
        // An odd argument left at the end is a name without its value; this test keeps the read of
        // arguments[i + 1] within the vector.
        if (i + 1 >= arguments.size()) {
            throw UsageError(name + " needs a value");
        }
        option->set(call.options, name, arguments[i + 1]);
    }
    return call;
}

// Applies a list such as "power=2,pool=5" from left to right, so the last of a repeated key wins
// and settings not named keep their values. The options are taken by value: when an item is
// refused, the caller's own are untouched.
CalibrationOptions withOverrides(CalibrationOptions options, const std::string& overrides)
{
    std::istringstream list(overrides);
    std::string item;
    while (std::getline(list, item, ',')) {
        if (item.empty()) {
            // Lets an empty list, or a doubled comma, stand for no change.
            continue;
        }
        // The item is split at its first '='. A second one ends up in the number's text, where
        // numberOf refuses it.
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) {
            throw UsageError("setting without a value: " + item);
        }
        const std::string key = item.substr(0, eq);
        if (key == "shape") {
            // The progress exponents at 10, 20, ..., 90 percent of the
            // innings, separated by '/' (the settings are parted by commas).
            std::istringstream exponents(item.substr(eq + 1));
            std::string exponent;
            std::size_t given = 0;
            while (std::getline(exponents, exponent, '/')) {
                // Tested before the write below, so that a tenth exponent throws instead of
                // landing past the array's end.
                if (given == options.progressShape.size()) {
                    throw UsageError("shape takes " + std::to_string(progressShapePoints) + " exponents");
                }
                options.progressShape[given++] = numberOf(key, exponent);
            }
            // Too few are refused as well: "shape=1/1/1" stops here with `given` at 3, so a shape
            // is replaced whole or not at all.
            if (given != options.progressShape.size()) {
                throw UsageError("shape takes " + std::to_string(progressShapePoints) + " exponents");
            }
            continue;
        }
        const Setting* setting = settingNamed(key);
        if (setting == nullptr) {
            throw UsageError("unknown setting " + key);
        }
        options.*(setting->field) = numberOf(key, item.substr(eq + 1));
    }
    return options;
}

// Writes the options in the form withOverrides reads, such as "quantile=0.5,...,shape=1/1/...".
// Each number is in its shortest exact form, so reading it back gives the same double.
std::string settingsText(const CalibrationOptions& options)
{
    std::string text;
    // Default options, kept to tell whether the tail's weight was changed.
    const CalibrationOptions unset;
    for (const Setting& setting : settingTable) {
        // The tail's own weight is written only where it is given, so that
        // the records of files fitted without it read as they did.
        if ((setting.field == &CalibrationOptions::tailWeight || setting.field == &CalibrationOptions::tailFrom) &&
            options.tailWeight == unset.tailWeight) {
            // The weight alone decides for both keys: while it has its default value, "tailfrom"
            // is left out along with "tailweight".
            continue;
        }
        // The comma after each setting can always be written, because the shape follows last and
        // ends the list without one.
        text += std::string(setting.key) + "=" + exactText(options.*(setting.field)) + ",";
    }
    text += "shape=";
    for (std::size_t i = 0; i < options.progressShape.size(); ++i) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict)
        // on a literal added to a temporary string.
        if (i > 0) {
            text += '/';
        }
        text += exactText(options.progressShape[i]);
    }
    return text;
}

// Moves the options still at their defaults to the women's folders and cutoffs; for men they come
// back as they were. `defaults` must be the same ones given to parseArguments, since equality with
// them is the only sign that an option was not given. A folder typed out exactly as its default is
// therefore moved too.
ToolOptions forPlayers(ToolOptions options, const ToolOptions& defaults)
{
    if (options.players != Players::women) {
        return options;
    }
    // The women's matches are read from the same downloads as the men's.
    for (auto [folder, byDefault] :
         {std::pair{&options.outDir, &defaults.outDir}, std::pair{&options.calibrationDir, &defaults.calibrationDir},
          std::pair{&options.plotsDir, &defaults.plotsDir}}) {
        // The women's calibration files and plots each sit in the folder
        // the programs read the women's files from.
        if (*folder == *byDefault) {
            *folder += '/';
            *folder += calibrationSetNamed("women")->folder;
        }
    }
    // The women's later seasons: fewer matches were played before 2022.
    if (options.odi.cutoff == defaults.odi.cutoff) {
        options.odi.cutoff = "2022-01-01";
    }
    if (options.t20.cutoff == defaults.t20.cutoff) {
        options.t20.cutoff = "2022-01-01";
    }
    return options;
}

// Expects a date in the shape dateOf accepts: "2022-01-01" gives 2022. Nothing is checked here,
// and std::stoi throws its own exception, not a UsageError, on text that does not start with a
// number.
int yearOf(const std::string& date)
{
    return std::stoi(date.substr(0, 4));
}
