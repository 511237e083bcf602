#include "karvo/case.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <vector>

#include "driver/case_watch.h"
#include "driver/match_format.h"
#include "driver/memory_run.h"
#include "driver/par_files.h"
#include "driver/players.h"
#include "ground/integer_field.h"
#include "ground/stop.h"
#include "karvo/case_answers.h"
#include "karvo/shipped_calibrations.h"
#include "second_innings/chase_result.h"

// The public header states these figures again, needing nothing else.
static_assert(karvo::ballsPerOver == ::ballsPerOver && karvo::wicketColumns == ::wicketColumns);

namespace karvo {

namespace {

// Declines another case, so that the run ends after this one.
constexpr std::string_view noMoreCases = "n\n";

// The answer refused, thrown from the watch to end the run at once: after a
// complaint the dialogue asks again and every later line would be out of
// step.
struct EntryRefused {
    std::string complaint;
    int readCount;
};

int fieldWidth(const MatchFormat& format, TargetStep step)
{
    switch (step) {
    case TargetStep::uninterrupted:
        return format.facts.targetWidths.uninterrupted;
    case TargetStep::firstInnings:
        return format.facts.targetWidths.firstInnings;
    case TargetStep::betweenInnings:
        return format.facts.targetWidths.betweenInnings;
    case TargetStep::chase:
        return format.facts.targetWidths.chase;
    }
    return 0;
}

TargetStep publicStep(::TargetStep step)
{
    switch (step) {
    case ::TargetStep::uninterrupted:
        return TargetStep::uninterrupted;
    case ::TargetStep::firstInnings:
        return TargetStep::firstInnings;
    case ::TargetStep::betweenInnings:
        return TargetStep::betweenInnings;
    case ::TargetStep::chase:
        return TargetStep::chase;
    }
    return TargetStep::uninterrupted;
}

class OutcomeWatch : public CaseWatch {
public:
    OutcomeWatch(const MatchFormat& format, Outcome& outcome) : format_(format), outcome_(outcome) {}

    void target(::TargetStep step, std::int32_t runs, std::int64_t quotaBalls, std::string_view shownLine) override
    {
        Target target;
        target.shown = shownLine;
        target.step = publicStep(step);
        target.runs = runs;
        target.forBalls = quotaBalls;
        if (step == ::TargetStep::chase) target.team2Stoppage = chaseTargets_++;
        target.shownInFull = integerField(runs, fieldWidth(format_, target.step)).find('*') == std::string::npos;
        outcome_.targets.push_back(target);
    }

    void result(std::int64_t parScore, std::int64_t actualScore, std::string_view shownLine) override
    {
        Result result;
        result.shown = shownLine;
        result.parScore = parScore;
        result.team2Score = actualScore;
        result.tie = parScore == actualScore;
        result.winner = result.tie ? 0 : parScore > actualScore ? 1 : 2;
        result.margin = parScore > actualScore ? parScore - actualScore : actualScore - parScore;
        result.parScoreCut = cutAtBound(parScore + 1);  // the par is one short of the target
        result.shownInFull = integerField(result.margin, marginFieldWidth).find('*') == std::string::npos;
        outcome_.result = result;
    }

    void parTables(const ParScoreGrid& grid, std::int32_t fromBalls, std::int32_t toBalls) override
    {
        ParTable table;
        table.fromBalls = fromBalls;
        table.toBalls = toBalls;
        for (int w = 0; w < wicketColumns; ++w)
            table.wicketNumbers[static_cast<std::size_t>(w)] = grid.wicketNumbers[static_cast<std::size_t>(w)];
        for (std::int32_t balls = fromBalls; balls <= toBalls; ++balls) {
            ParRow row;
            row.balls = balls;
            for (int w = 0; w < wicketColumns; ++w)
                row.par[static_cast<std::size_t>(w)] =
                    grid.par[static_cast<std::size_t>(w)][static_cast<std::size_t>(balls / ballsPerOver)]
                            [static_cast<std::size_t>(balls % ballsPerOver)];
            table.rows.push_back(row);
        }
        outcome_.parTables.push_back(std::move(table));
    }

    void scoreAsked() override { scoreAsked_ = true; }

    void refused(std::string_view complaint, int readCount) override
    {
        throw EntryRefused{std::string(complaint), readCount};
    }

    bool wasScoreAsked() const { return scoreAsked_; }

private:
    const MatchFormat& format_;
    Outcome& outcome_;
    int chaseTargets_ = 0;
    bool scoreAsked_ = false;
};

// What a refused entry must be, in plain words, by the kind of entry.
std::string reasonFor(const std::string& entry, const std::string& complaint)
{
    const auto endsWith = [&entry](std::string_view tail) {
        return entry.size() >= tail.size() && entry.compare(entry.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (entry == "team1Runs" || entry == "team2Score" || endsWith(".penaltyRuns")) return "runs cannot be fewer than 0";
    if (entry == "oversEach") return "the overs each side must be at least 1 and at most the format's limit";
    if (entry == "team2Overs")
        return "team-2 cannot be given fewer than no overs, nor more than team-1's innings in force";
    if (endsWith(".at")) return "a stoppage must come within the overs in force and not before the stoppage before it";
    if (endsWith(".wickets")) return "wickets lost must be 0 to 9 and not fewer than at the stoppage before";
    if (endsWith(".cutTo")) {
        if (complaint.find("0 balls") != std::string::npos) return "an innings cut to 0 balls cannot be valued";
        return "an innings cannot be cut to fewer overs than were bowled at the stoppage, nor to more than the "
               "overs in force";
    }
    return "the console refuses this entry";
}

// A complaint as the console shows it, each line without the blanks that
// lay it out and without the empty lines around it.
std::string plainComplaint(std::string_view complaint)
{
    std::string plain;
    std::size_t start = 0;
    while (start <= complaint.size()) {
        const std::size_t end = std::min(complaint.find('\n', start), complaint.size());
        std::string_view line = complaint.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string_view::npos) {
            line = line.substr(first, line.find_last_not_of(' ') - first + 1);
            if (!plain.empty()) plain += '\n';
            plain += line;
        }
        start = end + 1;
    }
    return plain;
}

struct Run {
    Outcome outcome;
    MemoryRun memory;
    bool scoreAsked = false;
    std::optional<EntryRefused> refused;
};

Run runOnce(const MatchFormat& format, const std::string& typed, const CalibrationTable& table)
{
    Run run;
    OutcomeWatch watch(format, run.outcome);
    try {
        run.memory = runWatched(format, typed, table, watch);
    } catch (const EntryRefused& refused) {
        run.refused = refused;
    }
    run.scoreAsked = watch.wasScoreAsked();
    return run;
}

// A case's answer and, for a case computed, every line typed for it.
struct Computed {
    Answer answer;
    std::string typed;
};

Computed computeWithTable(const Case& match, const MatchFormat& format, const CalibrationTable& table)
{
    const TypedCase typed = typedCase(match);
    std::string typedText = joinedLines(typed.lines);
    Run run = runOnce(format, typedText + std::string(typed.shapeRefusal ? "" : noMoreCases), table);

    if (run.refused) {
        const auto line = static_cast<std::size_t>(run.refused->readCount - 1);
        const std::string entry = line < typed.lines.size() ? typed.lines[line].entry : "";
        return {Refusal{entry, reasonFor(entry, run.refused->complaint), plainComplaint(run.refused->complaint)}, ""};
    }
    if (typed.shapeRefusal) return {*typed.shapeRefusal, ""};

    // Whether team-2's score is asked depends on the arithmetic (no runs left
    // to revise at the last stoppage), so it is typed on a second run.
    if (run.scoreAsked) {
        if (!match.team2Score) {
            if (typed.team2Ended)
                return {Refusal{"team2Score",
                                "play ended at team-2's last stoppage: its score then is needed to declare the result",
                                ""},
                        ""};
            return {Refusal{"team2Score",
                            "no runs were left for team-2 to make after its last stoppage (as when team-1 made "
                            "none), so the programs declare the result on its score there, though play went on",
                            ""},
                    ""};
        }
        typedText += std::to_string(*match.team2Score) + "\n";
        run = runOnce(format, typedText + std::string(noMoreCases), table);
    }
    if (run.refused) {
        // Only the score, typed last, can be refused on the second run.
        const auto line = static_cast<std::size_t>(run.refused->readCount - 1);
        if (line != typed.lines.size())
            return {Refusal{"", "internal error: the dialogue did not take the case as typed", ""}, ""};
        return {Refusal{"team2Score", reasonFor("team2Score", run.refused->complaint),
                        plainComplaint(run.refused->complaint)},
                ""};
    }
    if (run.memory.status != 0) {
        // The programs stop on figures they cannot work with (a score so
        // large the arithmetic overflows, an innings worth nothing).
        std::string message = run.memory.errors;
        while (!message.empty() && message.back() == '\n') message.pop_back();
        return {Refusal{"case", "the programs stop on this case: " + message, plainComplaint(message)}, ""};
    }
    run.outcome.parBall = run.memory.parFile(parBallFileName);
    run.outcome.parOver = run.memory.parFile(parOverFileName);
    return {std::move(run.outcome), std::move(typedText)};
}

// The programs' description of the case's format, the one whose overs it
// names; nullptr for a format the programs do not have.
const MatchFormat* matchFormatOf(Format format)
{
    for (const MatchFormat* described : matchFormats)
        if (described->facts.maxOvers == static_cast<std::int32_t>(format)) return described;
    return nullptr;
}

// The shipped calibrations of every format, the men's and the women's, read
// once.
const CalibrationTable& shippedTable(const MatchFormat& format, Players players)
{
    static const std::vector<CalibrationTable> tables = [] {
        std::vector<CalibrationTable> read;
        for (const MatchFormat* described : matchFormats)
            for (const ::Players whose : {::Players::men, ::Players::women}) {
                const std::string name = calibrationFileFor(described->facts.calibrationFileName, whose);
                std::istringstream in{std::string(shippedCalibration(name))};
                read.push_back(readCalibrationTable(in, name));
            }
        return read;
    }();
    const auto at = std::find(std::begin(matchFormats), std::end(matchFormats), &format);
    return tables[static_cast<std::size_t>(at - std::begin(matchFormats)) * 2 + (players == Players::women ? 1 : 0)];
}

Refusal unknownFormat()
{
    return {"format", "the format must be 50 (ODI) or 20 (T20)", ""};
}

}  // namespace

Answer computeCase(const Case& match)
{
    const MatchFormat* format = matchFormatOf(match.format);
    if (format == nullptr) return unknownFormat();
    return computeWithTable(match, *format, shippedTable(*format, match.players)).answer;
}

Answer computeCase(const Case& match, std::string_view calibrationText)
{
    const MatchFormat* format = matchFormatOf(match.format);
    if (format == nullptr) return unknownFormat();
    CalibrationTable table;
    try {
        std::istringstream in{std::string(calibrationText)};
        table = readCalibrationTable(in, std::string(format->facts.calibrationFileName));
    } catch (const StopProgram& stop) {
        return Refusal{"calibration", stop.what(), ""};
    }
    return computeWithTable(match, *format, table).answer;
}

std::string consoleAnswers(const Case& match)
{
    const MatchFormat* format = matchFormatOf(match.format);
    if (format == nullptr) return {};
    return computeWithTable(match, *format, shippedTable(*format, match.players)).typed;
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
