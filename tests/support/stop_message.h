#pragma once
// What every message that stops the program must be: one line of printable
// text that says why the program stopped, ending "; the program stops.".
// An entry it quotes shows every byte that is not printable as an escape and
// is cut short, with a mark, so that neither a control byte nor a huge entry
// reaches the terminal whole. Used by the tests and the fuzz targets alike.

#include <cstddef>
#include <functional>
#include <regex>
#include <string>

#include "ground/quoted_entry.h"
#include "ground/stop.h"

// The message `action` stops the program with, or "" when it runs through
// (every stop has a message).
inline std::string stopMessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const StopProgram& stop) {
        return stop.what();
    }
    return "";
}

struct StopMessage {
    std::string fault;   // empty when the message is as it must be
    std::string quoted;  // the bytes of a quoted entry, escapes undone
    bool cut = false;    // the quoted entry was marked as cut short
};

inline StopMessage judgeStopMessage(const std::string& message)
{
    // A quoted entry: printable bytes other than the quote and backslash, or
    // an escape, between quotes, and three dots after it when cut.
    static const std::string quoted = R"re("((?:[ !#-\x5b\x5d-~]|\\["\\n]|\\x[0-9a-f]{2})*)"(\.\.\.)?)re";
    static const std::regex shape(
        "^(?:" + quoted +
        "(?: is not a whole number within the program's range| is not a number within the program's range"
        "| is too long to be a number"
        "| has (?:the letter [Oo] in place of a zero(?:, and (?=a point))?)?"
        "(?:a point where overs and balls take a comma: type [0-9]+,[0-9]+"
        "|: type (?:the overs as [+-]?[0-9]+, then a comma and the balls|[+-]?[0-9.eE+-]+))"
        "| is more than one number: type one (?:whole number|number, with a point before any fraction))"
        "|An empty value (?:between two commas|before the comma) in " +
        quoted +
        " is not a number"
        "|The input ended before the case was finished"
        "|The figures of this case are too large to work with"
        "|Team-1's runs are too large to scale to a target"
        "|Team-1's innings as interrupted is worth nothing on the calibration curves, so no target can be set"
        "|Cannot write to standard output"
        "|Cannot write the par score file (?:PARBALL|PAROVER)"
        "|Cannot open the par score file (?:PARBALL|PAROVER) for writing"
        "|Cannot (?:open|find|read) the calibration file [ -~]+"
        "|Calibration file [ -~]+?(?: ends at record [0-9]+ of 600|: record [0-9]+ holds an entry that is not a number)"
        "); the program stops\\.$");

    StopMessage result;
    std::smatch parts;
    if (!std::regex_match(message, parts, shape)) {
        result.fault = "not one line of printable text that says why the program stopped";
        return result;
    }
    const std::size_t group = parts[1].matched ? 1 : parts[3].matched ? 3 : 0;
    if (group == 0) return result;
    const std::string shown = parts[group].str();
    result.cut = parts[group + 1].matched;
    if (shown.size() > longestQuotedEntry) result.fault = "the quoted entry is not cut short";
    if (group == 1 && message.ends_with(" is too long to be a number; the program stops.") && !result.cut)
        result.fault = "a value too long to be a number is quoted without the mark that it was cut";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\\') {
            result.quoted += shown[i];
        } else if (shown[i + 1] == 'x') {
            result.quoted += static_cast<char>(std::stoi(shown.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            result.quoted += shown[i + 1] == 'n' ? '\n' : shown[i + 1];
            ++i;
        }
    }
    return result;
}

// The message fault, or that the entry it quotes is not something typed.
inline std::string stopMessageFault(const std::string& message, const std::string& typed)
{
    const StopMessage judged = judgeStopMessage(message);
    if (!judged.fault.empty()) return judged.fault;
    if (typed.find(judged.quoted) == std::string::npos) return "the quoted entry was never typed";
    return "";
}
