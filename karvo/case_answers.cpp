#include "karvo/case_answers.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <version>

#include "first_innings/first_innings_target.h"

namespace karvo {

namespace {

// As many stoppages of team-1's innings as the dialogue takes.
constexpr std::size_t mostTeam1Stoppages = maxTeam1Stoppages;
constexpr std::string_view noOversToBat = "Team-2 has no overs to bat: there is no target to revise.";

std::string typedOvers(const Overs& overs)
{
    return std::to_string(overs.overs) + "," + std::to_string(overs.balls);
}

// The shortest decimal that reads back as the same single-precision runs.
#if __cpp_lib_to_chars >= 201611L
std::string typedRuns(float runs)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, runs);
    return std::string(text, written.ptr);
}
#else
// For a standard library without std::to_chars for floating point (the
// WebAssembly build's): the same text, built as std::to_chars builds it. The
// fewest significant digits that read back as the same float, written in
// fixed or scientific notation, whichever is shorter (fixed when they tie).
std::string typedRuns(float runs)
{
    constexpr int floatDigits = 9;  // always enough to read back a float
    char scientific[32];
    for (int precision = 0; precision < floatDigits; ++precision) {
        std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(runs));
        if (std::strtof(scientific, nullptr) == runs) break;
    }
    const std::string text = scientific;
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string fixed = negative ? "-" : "";
    if (exponent < 0) {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            // A whole number is written with all its digits, as it is.
            char exact[64];
            std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(runs));
            fixed = exact;
        } else {
            fixed += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return text.size() < fixed.size() ? text : fixed;
}
#endif

std::string stoppageEntry(int team, std::size_t index)
{
    return "team" + std::to_string(team) + "Stoppages[" + std::to_string(index) + "]";
}

class Typist {
public:
    void answer(std::string text, std::string entry = "") { lines.push_back({std::move(text), std::move(entry)}); }
    void yesNo(bool yes) { answer(yes ? "y" : "n"); }
    std::vector<TypedLine> lines;
};

}  // namespace

std::string joinedLines(const std::vector<TypedLine>& lines)
{
    std::string joined;
    for (const TypedLine& line : lines) joined += line.text + "\n";
    return joined;
}

TypedCase typedCase(const Case& match)
{
    Typist typist;
    TypedCase typed;
    const auto refuse = [&](std::string entry, std::string reason, std::string_view rule = "") {
        typed.lines = std::move(typist.lines);
        typed.shapeRefusal = Refusal{std::move(entry), std::move(reason), std::string(rule)};
        return typed;
    };

    typist.answer("");  // the title screen waits for Enter
    typist.answer(std::to_string(match.oversEach), "oversEach");
    std::int64_t quotaBalls = std::int64_t{match.oversEach} * ballsPerOver;

    // Team-1's innings: each stoppage, the further-interruption question
    // between them, until one ends the innings or the dialogue's limit.
    typist.yesNo(!match.team1Stoppages.empty());
    bool team1Ended = false;
    for (std::size_t i = 0; i < match.team1Stoppages.size(); ++i) {
        const std::string entry = stoppageEntry(1, i);
        if (team1Ended)
            return refuse(entry, "team-1's innings ended at the stoppage before, cut to the overs already bowled: "
                                 "no stoppage can follow");
        if (i == mostTeam1Stoppages)
            return refuse(entry, "at most 32 stoppages can be entered in team-1's innings",
                          "No further interruption can be entered (32 at most)");
        if (i > 0) typist.yesNo(true);
        const Team1Stoppage& stop = match.team1Stoppages[i];
        typist.answer(typedOvers(stop.at), entry + ".at");
        typist.answer(std::to_string(stop.wickets), entry + ".wickets");
        typist.answer(typedOvers(stop.cutTo), entry + ".cutTo");
        quotaBalls = stop.cutTo.totalBalls();
        team1Ended = stop.cutTo.totalBalls() == stop.at.totalBalls();
    }
    if (!match.team1Stoppages.empty() && !team1Ended && match.team1Stoppages.size() < mostTeam1Stoppages)
        typist.yesNo(false);
    typist.answer(typedRuns(match.team1Runs), "team1Runs");
    if (!match.team1Stoppages.empty()) typist.answer("");  // the target waits for Enter

    // Team-2's overs when cut before its innings.
    typist.yesNo(match.team2Overs.has_value());
    if (match.team2Overs) {
        typist.answer(std::to_string(*match.team2Overs), "team2Overs");
        quotaBalls = std::int64_t{*match.team2Overs} * ballsPerOver;
    }

    // Team-2's innings. A stoppage at the last ball of the overs in force
    // asks for no rescheduling, and for the penalty total only when no
    // stoppage came before it.
    typist.yesNo(!match.team2Stoppages.empty());
    if (!match.team2Stoppages.empty() && quotaBalls < 1)
        return refuse(stoppageEntry(2, 0), "team-2 has no overs to bat, so there is no stoppage to enter",
                      noOversToBat);
    bool team2Ended = false;
    bool rescheduled = false;
    std::int32_t penaltyInForce = 0;
    std::string penaltyEntry;  // where the penalty total in force was entered
    for (std::size_t i = 0; i < match.team2Stoppages.size(); ++i) {
        const std::string entry = stoppageEntry(2, i);
        if (team2Ended)
            return refuse(entry, "team-2's innings ended at the stoppage before, with no more play: no stoppage "
                                 "can follow");
        if (i > 0) typist.yesNo(true);
        const Team2Stoppage& stop = match.team2Stoppages[i];
        typist.answer(typedOvers(stop.at), entry + ".at");
        typist.answer(std::to_string(stop.wickets), entry + ".wickets");
        const auto needed = [&](std::string_view field) {
            return refuse(entry + "." + std::string(field), "needed: the programs ask for it at this stoppage");
        };
        if (stop.at.totalBalls() == quotaBalls) {
            // Nothing is left to reschedule: an innings "cut to" the overs
            // bowled says the same, any other cut would be dropped unseen.
            if (stop.cutTo && stop.cutTo->totalBalls() != quotaBalls)
                return refuse(entry + ".cutTo", "the stoppage is at the last ball of the overs in force (" +
                                                    std::to_string(quotaBalls) +
                                                    " balls), where the programs reschedule nothing: leave "
                                                    "cutTo out, or give the overs bowled");
            if (!rescheduled) {
                if (!stop.penaltyRuns) return needed("penaltyRuns");
                typist.answer(std::to_string(*stop.penaltyRuns), entry + ".penaltyRuns");
                team2Ended = true;
                rescheduled = true;
                penaltyInForce = *stop.penaltyRuns;
                penaltyEntry = entry + ".penaltyRuns";
            } else if (stop.penaltyRuns && *stop.penaltyRuns != penaltyInForce) {
                return refuse(entry + ".penaltyRuns",
                              "the stoppage is at the last ball of the overs in force, where the programs ask for "
                              "no penalty runs: the total of " +
                                  std::to_string(penaltyInForce) + " given at " + penaltyEntry +
                                  " stands; leave penaltyRuns out, or give that total");
            }
            continue;
        }
        if (!stop.cutTo) return needed("cutTo");
        typist.answer(typedOvers(*stop.cutTo), entry + ".cutTo");
        if (!stop.penaltyRuns) return needed("penaltyRuns");
        typist.answer(std::to_string(*stop.penaltyRuns), entry + ".penaltyRuns");
        penaltyInForce = *stop.penaltyRuns;
        penaltyEntry = entry + ".penaltyRuns";
        rescheduled = true;
        team2Ended = stop.cutTo->totalBalls() == stop.at.totalBalls();
        if (!team2Ended) quotaBalls = stop.cutTo->totalBalls();
    }
    if (!match.team2Stoppages.empty() && !team2Ended) typist.yesNo(false);

    typed.lines = std::move(typist.lines);
    // Play also ends at a stoppage at the last ball of the overs in force.
    typed.team2Ended =
        team2Ended || (!match.team2Stoppages.empty() && match.team2Stoppages.back().at.totalBalls() == quotaBalls);
    return typed;
}

}  // namespace karvo
