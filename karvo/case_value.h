#pragma once
// karvo's values: a case as an official types it at the console programs,
// its outcome as every figure they show and write, a refusal, and what the
// check of a case so far finds. The functions that compute and check a case
// are declared in karvo/case.h, which includes this header; the case core
// fills these values. This header needs nothing but the standard library.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace karvo {

inline constexpr int ballsPerOver = 6;
inline constexpr int wicketColumns = 10;  // par for 0 to 9 wickets lost

// The programs hold a target or a par score in 32 bits and cut a wider
// figure to the nearer bound: a figure at a bound may stand for a wider one
// and is no real target.
inline constexpr bool cutAtBound(std::int64_t figure)
{
    return figure == INT32_MAX || figure == INT32_MIN;
}

// Overs and balls as the official types them ("30,2"). Only the total in
// balls counts, so 14 overs and 8 balls are 92 balls, as at the console.
struct Overs {
    std::int32_t overs = 0;
    std::int32_t balls = 0;
    std::int64_t totalBalls() const { return std::int64_t{overs} * ballsPerOver + balls; }
};

// A stoppage in team-1's innings: the overs bowled when it came, the wickets
// lost then and the overs the innings was cut to. An innings cut to the
// overs already bowled has ended: no stoppage may follow.
struct Team1Stoppage {
    Overs at;
    std::int32_t wickets = 0;
    Overs cutTo;
};

// A stoppage in team-2's innings, with the total penalty runs awarded to
// team-1 so far while team-2 batted. At the last ball of the overs in force
// the programs ask for no rescheduling, so `cutTo` is not needed there; nor,
// after an earlier stoppage, is `penaltyRuns` (the total entered then
// stands). An entry that is needed and missing is refused by name.
struct Team2Stoppage {
    Overs at;
    std::int32_t wickets = 0;
    std::optional<Overs> cutTo;
    std::optional<std::int32_t> penaltyRuns;
};

enum class Format { odi = 50, t20 = 20 };

struct Case {
    Format format = Format::odi;
    std::string players = "men";  // the calibration set used, by name
    // The calibration file read instead of a shipped one, by its path; "" for
    // the set `players` names, which must then be the default.
    std::string calibrationFile;
    std::int32_t oversEach = 0;                 // 1 to the format's 50 or 20
    std::vector<Team1Stoppage> team1Stoppages;  // at most 32
    float team1Runs = 0.0f;                     // runs made in the scheduled quota
    std::optional<std::int32_t> team2Overs;     // when cut before team-2's innings
    std::vector<Team2Stoppage> team2Stoppages;
    std::optional<std::int32_t> team2Score;  // when play ended at the last stoppage
};

enum class TargetStep {
    uninterrupted,   // team-1's full innings, no interruption before the chase
    firstInnings,    // team-1's innings was cut short
    betweenInnings,  // team-2's overs were cut before its innings
    chase,           // after a stoppage in team-2's innings
};

struct Target {
    TargetStep step = TargetStep::uninterrupted;
    std::int32_t runs = 0;      // team-2 wins by reaching these
    std::int64_t forBalls = 0;  // in an innings of this many balls
    int team2Stoppage = -1;     // the stoppage (from 0) of a chase target
    // False when the programs' field is too narrow and shows asterisks.
    bool shownInFull = true;
    std::string shown;  // the line the programs show it on, as they write it
};

// The chase decided at its last stoppage, on team-2's par score there.
struct Result {
    std::int64_t parScore = 0;
    std::int64_t team2Score = 0;
    bool tie = false;
    int winner = 0;           // 1 or 2; 0 for a tie
    std::int64_t margin = 0;  // runs
    // True when the target the par score comes from was cut at a bound of
    // the programs' 32-bit figures (cutAtBound): then neither the par score
    // nor the margin is the real figure, though the winner is.
    bool parScoreCut = false;
    // False when the programs' field is too narrow and shows asterisks.
    bool shownInFull = true;
    std::string shown;  // the line the programs declare it on, as they write it
};

struct ParRow {
    std::int32_t balls = 0;  // balls bowled
    std::array<std::int32_t, wicketColumns> par{};
};

// Par tables as written: every ball from `fromBalls` to `toBalls` (PARBALL's
// rows; PAROVER has the rows that complete an over).
struct ParTable {
    std::int32_t fromBalls = 0;
    std::int32_t toBalls = 0;
    std::array<std::int32_t, wicketColumns> wicketNumbers{};
    std::vector<ParRow> rows;
};

struct Outcome {
    std::vector<Target> targets;  // in the order shown
    std::optional<Result> result;
    std::vector<ParTable> parTables;  // each time the files were written
    std::string parBall;              // the files' text as left ("" if never written)
    std::string parOver;
    // The calibration the figures come from when it is not the default set,
    // as the case names it (a calibration handed over as text stands in for
    // it): the set's name ("women") or the file's path; "" for the default.
    // Last, so that an outcome written in braces reads as it did.
    std::string calibration;
};

// Why a case cannot be computed.
struct Refusal {
    std::string entry;   // e.g. "team1Stoppages[1].wickets"
    std::string reason;  // in plain words
    // The programs' own complaint, each line without the blanks that lay it
    // out; "" when they have none.
    std::string consoleRule;
};

using Answer = std::variant<Outcome, Refusal>;

// A case as far as it is entered: the form's state while an official types,
// any entry of it still missing.
struct PartialTeam1Stoppage {
    std::optional<Overs> at;
    std::optional<std::int32_t> wickets;
    std::optional<Overs> cutTo;
};

struct PartialTeam2Stoppage {
    std::optional<Overs> at;
    std::optional<std::int32_t> wickets;
    std::optional<Overs> cutTo;
    std::optional<std::int32_t> penaltyRuns;
};

struct PartialCase {
    Format format = Format::odi;
    std::string players = "men";
    std::string calibrationFile;
    std::optional<std::int32_t> oversEach;
    std::vector<PartialTeam1Stoppage> team1Stoppages;
    std::optional<float> team1Runs;
    std::optional<std::int32_t> team2Overs;
    std::vector<PartialTeam2Stoppage> team2Stoppages;
    std::optional<std::int32_t> team2Score;
};

// An entry that breaks a rule of what it may be, as the programs would refuse
// it at the console.
struct BrokenRule {
    std::string entry;  // e.g. "team1Stoppages[2].wickets"
    // The rule, by name: "oversEachAboveLimit", "oversEachBelowOne",
    // "stoppageBeforeFirstBall", "stoppageAfterOversInForce",
    // "stoppageBeforeStoppageBefore", "wicketsBelowNone",
    // "wicketsFewerThanBefore", "wicketsAboveNine", "cutBelowStoppage",
    // "cutAboveOversInForce", "cutToNoBalls", "runsBelowNone",
    // "team2OversBelowNone", "team2OversAboveInnings", "team1StoppagesFull",
    // "stoppageAfterTheEnd", "noOversToBat", "cutToAtTheLastBall",
    // "penaltyAtTheLastBall".
    std::string rule;
    std::string reason;  // in plain words
    // The earlier entry the rule holds it to, when it relates two: the
    // stoppage before ("team1Stoppages[0].at"), the entry that set the overs
    // in force ("oversEach", "team2Overs", an earlier stoppage's "cutTo"), the
    // stoppage's own point for its cut; "" for a rule of the entry alone.
    std::string clashesWith;
    double value = 0.0;      // the entry refused (overs and balls in balls)
    std::int64_t limit = 0;  // the figure it had to keep to, likewise; 0 where there is none
};

// What team-2's innings asks for after a stoppage's wickets: at the last ball
// of the overs in force nothing is rescheduled, and the penalty total is asked
// only at the innings' first stoppage.
struct Team2StoppageAsks {
    bool cutTo = true;
    bool penaltyRuns = true;
};

struct CaseCheck {
    std::vector<BrokenRule> broken;  // in the order the programs ask for the entries
    // One for each team-2 stoppage; both asked where its point is not known.
    std::vector<Team2StoppageAsks> team2Asks;
    // What the programs would say of the case as it stands besides their
    // questions: after team-1's 32nd stoppage, that no further one can be
    // entered.
    std::vector<std::string> notices;
};

}  // namespace karvo
