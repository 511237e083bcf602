/*
 * Decides which matches a choice keeps, and turns the choice into one line of text and back. An
 * unset condition lets every match through, and those set must all hold. describe and
 * choiceDescribed share their labels and the separators ";" and "|", so a change to one needs the
 * same change in the other.
 */
#include "match_choice.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

bool MatchChoice::narrows() const
{
    return !competitions.empty() || !teamType.empty() || !matchType.empty() || !from.empty() || !before.empty();
}

bool MatchChoice::keeps(const std::string& date, const std::string& competition, const std::string& event,
                        const std::string& team, const std::string& type) const
{
    const bool inCompetition =
        competitions.empty() || std::any_of(competitions.begin(), competitions.end(), [&](const std::string& named) {
            // Either name will do, but it must match exactly, case included.
            return named == competition || named == event;
        });
    // Dates are compared as text, which follows the calendar when they are written year-month-day.
    // The start is included and the end is not: before 2016-01-01 keeps 2015-12-31 but not
    // 2016-01-01.
    return inCompetition && (teamType.empty() || teamType == team) && (matchType.empty() || matchType == type) &&
           (from.empty() || date >= from) && (before.empty() || date < before);
}

bool MatchChoice::keeps(const Match& match) const
{
    return keeps(match.date, match.competition, match.event, match.teamType, match.matchType);
}

std::string MatchChoice::describe() const
{
    if (!narrows()) {
        return "all";
    }
    std::string text;
    // Unset conditions are skipped, giving for example "competition A|B; from 2015-01-01".
    const auto add = [&text](const std::string& what, const std::string& value) {
        if (!value.empty()) {
            text += (text.empty() ? "" : "; ") + what + " " + value;
        }
    };
    std::string named;
    for (const std::string& competition : competitions) {
        named += (named.empty() ? "" : "|") + competition;
    }
    add("competition", named);
    add("team type", teamType);
    add("match type", matchType);
    add("from", from);
    add("before", before);
    return text;
}

MatchChoice choiceDescribed(const std::string& text)
{
    MatchChoice choice;
    if (text == "all") {
        return choice;
    }
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ';')) {
        // Removes the space that describe puts after each semicolon, so that the labels are found
        // at position 0.
        part.erase(0, part.find_first_not_of(' '));
        // Skips the label and the one space after it: for "from 2015-01-01" the value starts at
        // position 5.
        const auto value = [&part](const std::string& what) { return part.substr(what.size() + 1); };
        if (part.rfind("competition ", 0) == 0) {
            std::istringstream names(value("competition"));
            std::string name;
            while (std::getline(names, name, '|')) {
                choice.competitions.push_back(name);
            }
        } else if (part.rfind("team type ", 0) == 0) {
            choice.teamType = value("team type");
        } else if (part.rfind("match type ", 0) == 0) {
            choice.matchType = value("match type");
        } else if (part.rfind("from ", 0) == 0) {
            choice.from = value("from");
        } else if (part.rfind("before ", 0) == 0) {
            choice.before = value("before");
        } else {
            // An unknown condition stops the reading, since dropping it would silently widen the
            // choice.
            throw std::runtime_error("a choice of matches reads \"" + part + "\"");
        }
    }
    return choice;
}
