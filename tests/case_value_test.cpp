// The case as a value against the console programs: for every transcript
// input and for generated cases of every kind in both formats, the outcome's
// targets, result and par tables are what the programs show and write.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>
#include <variant>

#include "curves/calibration_files.h"
#include "karvo/case.h"
#include "library/case_answers.h"
#include "library/shipped_calibrations.h"
#include "support/scratch_folder.h"

namespace {

using karvo::Case;
using karvo::Format;
using karvo::Outcome;
using karvo::Overs;
using karvo::Refusal;

const std::string transcriptFolder = KARVO_TRANSCRIPTS;

// The figures a console shows, read from its text.
struct ShownFigures {
    std::vector<std::string> targets;  // the runs field as shown, asterisks and all
    std::vector<std::int64_t> targetBalls;
    std::vector<std::string> results;  // "1 by 12", "2 by 3", "tie"
    std::vector<std::string> lines;    // the target and result lines, whole
};

ShownFigures readShown(const std::string& console)
{
    static const std::regex uninterrupted(
        R"(The target score for Team-2 in\s*(-?\d+) Overs &\s*(-?\d+) Ball\(s\)=\s*(\S+) Runs)");
    static const std::regex between(R"(The target score for Team-2 in\s*(-?\d+) Overs =\s*(\S+) Runs)");
    static const std::regex rescheduled(R"(The target score for team-2 In\s*(\S+),\s*(\S+) Overs=\s*(\S+) Runs)");
    static const std::regex win(R"(Team-([12]) wins by\s*(\S+) Run\(s\))");
    ShownFigures shown;
    std::istringstream lines(console);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, m, uninterrupted)) {
            shown.targets.push_back(m[3]);
            shown.targetBalls.push_back(std::stoll(m[1]) * 6 + std::stoll(m[2]));
        } else if (std::regex_search(line, m, between)) {
            shown.targets.push_back(m[2]);
            shown.targetBalls.push_back(std::stoll(m[1]) * 6);
        } else if (std::regex_search(line, m, rescheduled)) {
            shown.targets.push_back(m[3]);
            // The overs and balls as typed; a field of asterisks hides them.
            const bool whole = std::regex_match(m[1].str(), std::regex(R"(-?\d+)")) &&
                               std::regex_match(m[2].str(), std::regex(R"(-?\d+)"));
            shown.targetBalls.push_back(whole ? std::stoll(m[1]) * 6 + std::stoll(m[2]) : -1);
        }
        if (std::regex_search(line, m, win)) shown.results.push_back(m[1].str() + " by " + m[2].str());
        if (line.find("IT IS A TIE") != std::string::npos) shown.results.push_back("tie");
        if (line.find("target score for") != std::string::npos || line.find(" wins by ") != std::string::npos ||
            line.find("IT IS A TIE") != std::string::npos)
            shown.lines.push_back(line);
    }
    return shown;
}

// The outcome's figures in the same form, appended to `figures`.
void addFigures(ShownFigures& figures, const Outcome& outcome)
{
    for (const karvo::Target& target : outcome.targets) {
        figures.targets.push_back(target.shownInFull ? std::to_string(target.runs) : "*");
        figures.targetBalls.push_back(target.forBalls);
        figures.lines.push_back(target.shown);
    }
    if (outcome.result) {
        const karvo::Result& r = *outcome.result;
        const std::string margin = r.shownInFull ? std::to_string(r.margin) : "***";
        figures.results.push_back(r.tie ? "tie" : std::to_string(r.winner) + " by " + margin);
        figures.lines.push_back(r.shown);
    }
}

void expectSameFigures(const ShownFigures& shown, const ShownFigures& computed)
{
    ASSERT_EQ(shown.targets.size(), computed.targets.size());
    for (std::size_t i = 0; i < shown.targets.size(); ++i) {
        SCOPED_TRACE("target " + std::to_string(i));
        if (computed.targets[i] == "*") {
            EXPECT_NE(shown.targets[i].find('*'), std::string::npos);
        } else {
            EXPECT_EQ(shown.targets[i], computed.targets[i]);
        }
        if (shown.targetBalls[i] >= 0) {
            EXPECT_EQ(shown.targetBalls[i], computed.targetBalls[i]);
        }
    }
    EXPECT_EQ(shown.results, computed.results);
    EXPECT_EQ(shown.lines, computed.lines);
}

// The par tables as numbers against the rows of the text as written.
void expectParRowsMatchText(const Outcome& outcome)
{
    if (outcome.parTables.empty()) {
        EXPECT_EQ(outcome.parBall, "");
        return;
    }
    const karvo::ParTable& last = outcome.parTables.back();
    std::istringstream text(outcome.parBall);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(text, line)) rows.push_back(line);
    ASSERT_EQ(rows.size(), last.rows.size() + 3);
    for (std::size_t i = 0; i < last.rows.size(); ++i) {
        std::istringstream row(rows[i + 3]);
        std::int32_t overs = 0;
        std::int32_t balls = 0;
        row >> overs >> balls;
        EXPECT_EQ(overs * 6 + balls, last.rows[i].balls);
        for (const std::int32_t par : last.rows[i].par) {
            std::string field;
            row >> field;
            if (field.find('*') == std::string::npos) {
                EXPECT_EQ(std::to_string(par), field);
            }
        }
    }
}

const Outcome& outcomeOf(const karvo::Answer& answer)
{
    if (const auto* refusal = std::get_if<Refusal>(&answer))
        ADD_FAILURE() << "refused " << refusal->entry << ": " << refusal->reason << " / " << refusal->consoleRule;
    static const Outcome none;
    const auto* outcome = std::get_if<Outcome>(&answer);
    return outcome ? *outcome : none;
}

// --- The transcripts ------------------------------------------------------

struct TranscriptCase {
    Case match;
    std::string afterCase;  // typed after the case: y/n for another
};

struct Transcript {
    std::string name;
    std::vector<TranscriptCase> cases;
};

Case odiCase(std::int32_t overs, float runs)
{
    Case c;
    c.format = Format::odi;
    c.oversEach = overs;
    c.team1Runs = runs;
    return c;
}

Case t20Case(std::int32_t overs, float runs)
{
    Case c = odiCase(overs, runs);
    c.format = Format::t20;
    return c;
}

std::vector<Transcript> transcripts()
{
    Case allThree = odiCase(50, 210.5f);
    allThree.team1Stoppages = {{{20, 0}, 2, {45, 0}}, {{30, 3}, 4, {40, 0}}};
    allThree.team2Overs = 35;
    allThree.team2Stoppages = {{{20, 0}, 3, Overs{30, 0}, 0}, {{25, 3}, 5, Overs{28, 0}, 5}};

    Case chaseEnded = t20Case(20, 165.0f);
    chaseEnded.team2Stoppages = {{{12, 0}, 4, Overs{12, 0}, 0}};
    chaseEnded.team2Score = 95;
    Case chaseTwice = t20Case(15, 120.0f);
    chaseTwice.team2Stoppages = {{{8, 0}, 1, Overs{15, 0}, 0}, {{10, 0}, 3, Overs{14, 0}, 0}};

    Case firstInnings = t20Case(20, 130.0f);
    firstInnings.team1Stoppages = {{{5, 0}, 1, {18, 0}}, {{14, 8}, 5, {15, 4}}};
    firstInnings.team2Stoppages = {{{13, 0}, 5, Overs{15, 4}, 10}};

    // As many stoppages as team-1's innings takes: after the last the
    // dialogue asks no further question.
    Case mostStoppages = odiCase(50, 250.0f);
    for (std::int32_t over = 1; over <= 32; ++over) {
        const std::int32_t cut = 300 - over;
        mostStoppages.team1Stoppages.push_back({{over, 0}, std::min(over / 4, 9), {cut / 6, cut % 6}});
    }

    return {
        {"odi_32_stoppages", {{mostStoppages, "n\n"}}},
        {"odi_all_three_questions", {{allThree, "n\n"}}},
        {"odi_uninterrupted", {{odiCase(50, 240.0f), "n\n"}}},
        {"t20_chase_cases", {{chaseEnded, "y\n"}, {chaseTwice, "n\n"}}},
        {"t20_first_innings_interrupted", {{firstInnings, "N\n"}}},
    };
}

void PrintTo(const Transcript& transcript, std::ostream* out)
{
    *out << transcript.name;
}

class TranscriptCases : public testing::TestWithParam<Transcript> {};

TEST_P(TranscriptCases, FiguresAndParTextsAreTheProgramsOwn)
{
    const Transcript& transcript = GetParam();
    const std::string base = transcriptFolder + "/" + transcript.name;
    const std::string calibration = contentOf(transcriptFolder + "/calibration.txt");

    std::string typed;
    ShownFigures computed;
    const Outcome* last = nullptr;
    std::vector<karvo::Answer> answers;
    for (const TranscriptCase& c : transcript.cases) {
        typed += karvo::consoleAnswers(c.match) + c.afterCase;
        answers.push_back(karvo::computeCase(c.match, calibration));
    }
    for (const karvo::Answer& answer : answers) {
        last = &outcomeOf(answer);
        addFigures(computed, *last);
        expectParRowsMatchText(*last);
    }
    // The case's answers are what the official typed at the programs.
    EXPECT_EQ(typed, contentOf(base + ".in"));
    expectSameFigures(readShown(contentOf(base + ".stdout")), computed);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->parBall, contentOf(base + ".PARBALL"));
    EXPECT_EQ(last->parOver, contentOf(base + ".PAROVER"));
}

INSTANTIATE_TEST_SUITE_P(Transcripts, TranscriptCases, testing::ValuesIn(transcripts()),
                         [](const auto& param) { return param.param.name; });

TEST(TranscriptCases, NoCalibrationIsRefusedNamingIt)
{
    const karvo::Answer answer = karvo::computeCase(odiCase(50, 240.0f), "");
    const auto* refusal = std::get_if<Refusal>(&answer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->entry, "calibration");
}

// Runs are never fewer than none: the dialogue refuses a negative total,
// penalty total or score, and the case names the entry.
TEST(TranscriptCases, NegativeRunsAreRefusedNamingTheEntry)
{
    Case team1Cut = odiCase(50, -1.0f);
    team1Cut.team1Stoppages.push_back({{20, 0}, 2, {45, 0}});
    Case penalty = odiCase(50, 240.0f);
    penalty.team2Stoppages.push_back({{30, 0}, 3, Overs{40, 0}, 0});
    penalty.team2Stoppages.push_back({{35, 0}, 4, Overs{38, 0}, -5});
    Case score = odiCase(50, 240.0f);
    score.team2Stoppages.push_back({{30, 0}, 3, Overs{30, 0}, 0});
    score.team2Score = -3;
    const struct {
        const char* name;
        Case match;
        std::string entry;
    } cases[] = {
        {"team-1's runs", odiCase(50, -5.0f), "team1Runs"},
        {"team-1's runs after a stoppage", team1Cut, "team1Runs"},
        {"penalty runs", penalty, "team2Stoppages[1].penaltyRuns"},
        {"team-2's score", score, "team2Score"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const karvo::Answer answer = karvo::computeCase(c.match);
        const auto* refusal = std::get_if<Refusal>(&answer);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->entry, c.entry);
        EXPECT_EQ(refusal->reason, "runs cannot be fewer than 0");
        EXPECT_EQ(refusal->consoleRule, "Runs cannot be fewer than 0......Please re-do");
    }
}

// --- Generated cases --------------------------------------------------------

enum class Kind { uninterrupted, team1, betweenInnings, team2, all, refused };

struct Generated {
    Case match;
    std::string refusedEntry;  // for a case made to be refused
};

class CaseMaker {
public:
    explicit CaseMaker(unsigned seed) : random_(seed) {}

    Generated make(Format format, Kind kind)
    {
        Generated g;
        Case& c = g.match;
        c.format = format;
        const int most = format == Format::odi ? 50 : 20;
        c.oversEach = pick(1, most);
        c.team1Runs = static_cast<float>(pick(20, 420)) + (pick(0, 3) == 0 ? 0.5f : 0.0f);
        // Now and then a total whose targets overflow the programs' fields.
        if (pick(0, 9) == 0) c.team1Runs = 123456.0f;
        std::int64_t quota = std::int64_t{c.oversEach} * 6;
        if (kind == Kind::team1 || kind == Kind::all || kind == Kind::refused) quota = team1Stoppages(c, quota);
        if (kind == Kind::betweenInnings || kind == Kind::all || (kind == Kind::refused && pick(0, 1) == 0)) {
            c.team2Overs = pick(0, static_cast<int>(quota / 6));
            quota = std::int64_t{*c.team2Overs} * 6;
        }
        if ((kind == Kind::team2 || kind == Kind::all || kind == Kind::refused) && quota >= 1) team2Stoppages(c, quota);
        c.team2Score = pick(0, 400);
        if (kind == Kind::refused) spoil(g, most);
        return g;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    Overs oversOf(std::int64_t balls)
    {
        return {static_cast<std::int32_t>(balls / 6), static_cast<std::int32_t>(balls % 6)};
    }

    std::int64_t team1Stoppages(Case& c, std::int64_t quota)
    {
        const int count = pick(1, 4);
        std::int64_t last = 0;
        int wickets = 0;
        for (int i = 0; i < count; ++i) {
            const std::int64_t at = pick(static_cast<int>(last), static_cast<int>(quota));
            wickets = pick(wickets, 9);
            std::int64_t cut = pick(static_cast<int>(at), static_cast<int>(quota));
            if (cut == 0) cut = quota;  // an innings cut to 0 balls is refused
            if (cut == 0) break;
            c.team1Stoppages.push_back({oversOf(at), wickets, oversOf(cut)});
            last = at;
            quota = cut;
            if (cut == at) break;
        }
        return quota;
    }

    void team2Stoppages(Case& c, std::int64_t quota)
    {
        const int count = pick(1, 3);
        std::int64_t last = 0;
        int wickets = 0;
        int penalty = 0;
        int standing = 0;  // the penalty total entered at the last rescheduling
        bool rescheduled = false;
        for (int i = 0; i < count; ++i) {
            // Now and then at the last ball of the overs in force.
            const std::int64_t at = pick(0, 4) == 0 ? quota : pick(static_cast<int>(last), static_cast<int>(quota));
            wickets = pick(wickets, 9);
            penalty += 5 * pick(0, 1);
            const std::int64_t cut = pick(0, 3) == 0 ? at : pick(static_cast<int>(at), static_cast<int>(quota));
            c.team2Stoppages.push_back({oversOf(at), wickets, oversOf(cut), penalty});
            last = at;
            if (at == quota) {
                if (!rescheduled) return;
                // The programs ask for no penalty runs here: the total
                // entered before stands, given again or left out.
                c.team2Stoppages.back().penaltyRuns = pick(0, 1) == 0 ? std::optional<int>(standing) : std::nullopt;
                if (pick(0, 1) == 0) c.team2Stoppages.back().cutTo.reset();
                continue;
            }
            standing = penalty;
            rescheduled = true;
            if (cut == at) return;
            quota = cut;
        }
    }

    // One entry the console refuses.
    void spoil(Generated& g, int most)
    {
        Case& c = g.match;
        switch (pick(0, 4)) {
        case 0:
            c.oversEach = pick(0, 1) == 0 ? 0 : most + pick(1, 30);
            g.refusedEntry = "oversEach";
            return;
        case 1:
            c.team1Stoppages.front().wickets = 10;
            g.refusedEntry = "team1Stoppages[0].wickets";
            return;
        case 2:
            c.team1Stoppages.front().cutTo = {0, 0};
            c.team1Stoppages.front().at = {0, 0};
            c.team1Stoppages.resize(1);
            g.refusedEntry = "team1Stoppages[0].cutTo";
            return;
        case 3:
            c.team1Stoppages.front().at = {c.oversEach, 1};
            g.refusedEntry = "team1Stoppages[0].at";
            return;
        default:
            c.team2Overs = c.oversEach + 1;
            g.refusedEntry = "team2Overs";
            return;
        }
    }

    std::mt19937 random_;
};

struct Kindly {
    Format format;
    Kind kind;
    std::string name;
};

// The program, typed the case's answers, shows the outcome's figures and
// leaves its par files.
void expectTheProgramsFigures(const ScratchFolder& folder, const RealProgram& program, const Case& match,
                              const Outcome& outcome)
{
    // The answers, team-2's score among them when asked, as the programs
    // take them.
    std::string typed = karvo::consoleAnswers(match);
    typed += "n\n";
    std::filesystem::remove(folder.work / "PARBALL");
    std::filesystem::remove(folder.work / "PAROVER");
    const ProgramRun run = folder.run(program, typed);
    ASSERT_EQ(run.status, 0) << run.errors;
    ShownFigures computed;
    addFigures(computed, outcome);
    expectSameFigures(readShown(folder.shown()), computed);
    EXPECT_EQ(contentOf(folder.work / "PARBALL"), outcome.parBall);
    EXPECT_EQ(contentOf(folder.work / "PAROVER"), outcome.parOver);
    expectParRowsMatchText(outcome);
    EXPECT_EQ(folder.shown().find("Incorrect"), std::string::npos);
}

// The case refused by naming `entry`; the program, typed the same answers up
// to the refusal, makes the same complaint.
void expectRefusedAsTheProgramRefusesIt(const ScratchFolder& folder, const RealProgram& program, const Case& match,
                                        const karvo::Answer& answer, const std::string& entry)
{
    const auto* refusal = std::get_if<Refusal>(&answer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->entry, entry);
    folder.run(program, karvo::joinedLines(karvo::typedCase(match).lines));
    std::istringstream rule(refusal->consoleRule);
    std::string line;
    while (std::getline(rule, line)) EXPECT_NE(folder.shown().find(line), std::string::npos) << line;
}

void PrintTo(const Kindly& kindly, std::ostream* out)
{
    *out << kindly.name;
}

class GeneratedCases : public testing::TestWithParam<Kindly> {};

// Runs many cases through the real program in one go: each case's answers
// and then "y" for another, so that one process serves them all.
TEST_P(GeneratedCases, FiguresAndParTextsAreTheProgramsOwn)
{
    const Kindly& kindly = GetParam();
    const RealProgram& program = kindly.format == Format::odi ? odi : t20;
    CaseMaker maker(static_cast<unsigned>(kindly.kind) * 100u + static_cast<unsigned>(kindly.format));
    const ScratchFolder folder("case_value/" + kindly.name, {});

    int results = 0;
    for (int n = 0; n < 40; ++n) {
        const Generated g = maker.make(kindly.format, kindly.kind);
        SCOPED_TRACE("case " + std::to_string(n) + ": " + karvo::consoleAnswers(g.match));
        const karvo::Answer answer = karvo::computeCase(g.match);

        if (kindly.kind == Kind::refused) {
            expectRefusedAsTheProgramRefusesIt(folder, program, g.match, answer, g.refusedEntry);
            continue;
        }
        const Outcome& outcome = outcomeOf(answer);
        expectTheProgramsFigures(folder, program, g.match, outcome);
        if (outcome.result) {
            ++results;
            // The same chase with team-2 level with its par: a tie.
            Case level = g.match;
            level.team2Score = static_cast<std::int32_t>(outcome.result->parScore);
            const karvo::Answer levelAnswer = karvo::computeCase(level);
            const Outcome& tie = outcomeOf(levelAnswer);
            ASSERT_TRUE(tie.result);
            EXPECT_TRUE(tie.result->tie);
            expectTheProgramsFigures(folder, program, level, tie);
        }
    }
    // Chases decided at their last stoppage are among them.
    if (kindly.kind == Kind::team2) {
        EXPECT_GT(results, 0);
    }
}

std::vector<Kindly> kinds()
{
    std::vector<Kindly> all;
    const std::pair<Kind, std::string> names[] = {{Kind::uninterrupted, "uninterrupted"},
                                                  {Kind::team1, "team1"},
                                                  {Kind::betweenInnings, "betweenInnings"},
                                                  {Kind::team2, "team2"},
                                                  {Kind::all, "all"},
                                                  {Kind::refused, "refused"}};
    for (const Format format : {Format::odi, Format::t20})
        for (const auto& [kind, name] : names)
            all.push_back({format, kind, (format == Format::odi ? "odi_" : "t20_") + name});
    return all;
}

INSTANTIATE_TEST_SUITE_P(BothFormats, GeneratedCases, testing::ValuesIn(kinds()),
                         [](const auto& param) { return param.param.name; });

// A chase that ends at its last stoppage needs team-2's score.
TEST(CaseRefusals, AMissingScoreIsNamedWhenTheResultNeedsIt)
{
    Case c = t20Case(20, 165.0f);
    c.team2Stoppages = {{{12, 0}, 4, Overs{12, 0}, 0}};
    const karvo::Answer answer = karvo::computeCase(c);
    const auto* refusal = std::get_if<Refusal>(&answer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->entry, "team2Score");
}

// Team-1's innings takes 32 stoppages (odi_32_stoppages); a 33rd is named.
TEST(CaseRefusals, AStoppageBeyondThe32ndIsNamed)
{
    Case c = transcripts().front().cases.front().match;
    ASSERT_EQ(c.team1Stoppages.size(), 32u);
    c.team1Stoppages.push_back({{33, 0}, 9, {44, 0}});
    const karvo::Answer answer = karvo::computeCase(c);
    const auto* refusal = std::get_if<Refusal>(&answer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->entry, "team1Stoppages[32]");
    EXPECT_EQ(refusal->consoleRule, "No further interruption can be entered (32 at most)");
}

TEST(CaseRefusals, AStoppageAfterTheInningsEndedIsNamed)
{
    Case c = odiCase(50, 200.0f);
    c.team1Stoppages = {{{30, 0}, 3, {30, 0}}, {{35, 0}, 4, {40, 0}}};
    const karvo::Answer answer = karvo::computeCase(c);
    const auto* refusal = std::get_if<Refusal>(&answer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->entry, "team1Stoppages[1]");
}

TEST(CaseRefusals, AnEarlierRefusalComesBeforeALaterShapeFault)
{
    Case c = odiCase(50, 200.0f);
    c.team1Stoppages = {{{30, 0}, 12, {30, 0}}, {{35, 0}, 4, {40, 0}}};
    const karvo::Answer answer = karvo::computeCase(c);
    const auto* refusal = std::get_if<Refusal>(&answer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->entry, "team1Stoppages[0].wickets");
    EXPECT_EQ(refusal->consoleRule, "Incorrect entry......Please re-do");
}

// 715,827,883 overs are 4,294,967,298 balls, 2 more than 32 bits hold: a
// count formed in 32 bits would wrap to 2 balls and let the stoppage stand.
// The library refuses each such entry by name, and the program, typed the
// same answers, makes the same complaint.
TEST(CaseRefusals, OversWhoseBallsPass32BitsAreRefusedAsAtTheConsole)
{
    const Overs wrapping{715'827'883, 0};
    Case team1At = odiCase(50, 240.0f);
    team1At.team1Stoppages = {{wrapping, 2, {40, 0}}};
    Case team1Cut = odiCase(50, 240.0f);
    team1Cut.team1Stoppages = {{{10, 0}, 2, wrapping}};
    Case team2At = odiCase(50, 240.0f);
    team2At.team2Stoppages = {{wrapping, 2, Overs{40, 0}, 0}};
    Case team2Cut = odiCase(50, 240.0f);
    team2Cut.team2Stoppages = {{{10, 0}, 2, wrapping, 0}};
    const struct {
        const char* name;
        Case match;
        std::string entry;
    } cases[] = {
        {"team-1 stopped", team1At, "team1Stoppages[0].at"},
        {"team-1's innings cut", team1Cut, "team1Stoppages[0].cutTo"},
        {"team-2 stopped", team2At, "team2Stoppages[0].at"},
        {"team-2's innings cut", team2Cut, "team2Stoppages[0].cutTo"},
    };
    const ScratchFolder folder("case_value/wrapping_overs", {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedAsTheProgramRefusesIt(folder, odi, c.match, karvo::computeCase(c.match), c.entry);
    }
}

}  // namespace

// Entries the programs never ask for at a stoppage at the last ball of the
// overs in force are refused by name unless they say what stands there, so
// that no figure given is dropped without a word.
struct UnusedEntry {
    std::string name;
    std::vector<karvo::Team2Stoppage> stoppages;
    std::string entry;  // "" when the case is computed
};

class LastBallEntries : public testing::TestWithParam<UnusedEntry> {};

TEST_P(LastBallEntries, AreRefusedUnlessTheySayWhatStands)
{
    Case c = t20Case(20, 165.0f);
    c.team2Stoppages = GetParam().stoppages;
    c.team2Score = 130;
    const karvo::Answer answer = karvo::computeCase(c);
    if (GetParam().entry.empty()) {
        EXPECT_TRUE(std::holds_alternative<Outcome>(answer));
        return;
    }
    const auto* refusal = std::get_if<Refusal>(&answer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->entry, GetParam().entry);
    EXPECT_NE(refusal->reason.find("last ball of the overs in force"), std::string::npos) << refusal->reason;
}

INSTANTIATE_TEST_SUITE_P(
    CaseRefusals, LastBallEntries,
    testing::Values(
        UnusedEntry{"penaltyAfterARescheduling",
                    {{{10, 0}, 2, Overs{15, 0}, 0}, {{15, 0}, 3, std::nullopt, 500}},
                    "team2Stoppages[1].penaltyRuns"},
        UnusedEntry{"theStandingPenaltyGivenAgain", {{{10, 0}, 2, Overs{15, 0}, 5}, {{15, 0}, 3, std::nullopt, 5}}, ""},
        UnusedEntry{"noPenaltyGiven", {{{10, 0}, 2, Overs{15, 0}, 5}, {{15, 0}, 3, std::nullopt, std::nullopt}}, ""},
        UnusedEntry{"aCutToMoreOvers", {{{20, 0}, 3, Overs{99, 0}, 0}}, "team2Stoppages[0].cutTo"},
        UnusedEntry{"aCutToFewerOversThanBowled", {{{20, 0}, 3, Overs{12, 0}, 0}}, "team2Stoppages[0].cutTo"},
        UnusedEntry{"aCutToTheOversBowled", {{{20, 0}, 3, Overs{20, 0}, 0}}, ""},
        UnusedEntry{"aCutAfterARescheduling",
                    {{{10, 0}, 2, Overs{15, 0}, 0}, {{15, 0}, 3, Overs{18, 0}, std::nullopt}},
                    "team2Stoppages[1].cutTo"}),
    [](const auto& param) { return param.param.name; });

// With no runs to defend the programs ask for team-2's score though play
// goes on: the refusal of a missing score says so, not that play ended.
TEST(CaseRefusals, AMissingScoreGivesTheTrueReason)
{
    Case c = t20Case(20, 0.0f);
    c.team2Stoppages = {{{5, 0}, 1, Overs{15, 0}, 0}};
    const karvo::Answer answer = karvo::computeCase(c);
    const auto* refusal = std::get_if<Refusal>(&answer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->entry, "team2Score");
    EXPECT_EQ(refusal->reason.find("play ended"), std::string::npos) << refusal->reason;
    EXPECT_NE(refusal->reason.find("play went on"), std::string::npos) << refusal->reason;
}

// The answers end with team-2's score when the programs ask for it, and
// are empty for a case that is refused.
TEST(ConsoleAnswers, EndWithTheScoreWhenAskedAndAreEmptyForARefusal)
{
    Case c = t20Case(20, 165.0f);
    c.team2Stoppages = {{{12, 0}, 4, Overs{12, 0}, 0}};
    c.team2Score = 95;
    EXPECT_EQ(karvo::consoleAnswers(c), "\n20\nn\n165\nn\ny\n12,0\n4\n12,0\n0\n95\n");
    c.team2Score.reset();
    EXPECT_EQ(karvo::consoleAnswers(c), "");
}

// A total so large that the target passes the programs' 32-bit figures: the
// figure is cut at the bound and marked as such.
TEST(FiguresAtTheBound, AreMarkedAsCut)
{
    Case c = t20Case(20, 1e30f);
    c.team2Stoppages = {{{12, 0}, 4, Overs{12, 0}, 0}};
    c.team2Score = 95;
    const karvo::Answer answer = karvo::computeCase(c);
    const Outcome& outcome = outcomeOf(answer);
    ASSERT_FALSE(outcome.targets.empty());
    EXPECT_TRUE(karvo::cutAtBound(outcome.targets.front().runs));
    EXPECT_FALSE(outcome.targets.front().shownInFull);
    ASSERT_TRUE(outcome.result);
    EXPECT_TRUE(outcome.result->parScoreCut);
    EXPECT_FALSE(karvo::cutAtBound(166));
}

// A women's case is computed on the women's calibration, as karvo50 --women
// computes it, and the same case on the men's gives other figures.
TEST(WomensCases, AreComputedOnTheWomensCalibrationAsTheProgramsDoWithWomen)
{
    Case women = odiCase(50, 221.0f);
    women.players = "women";
    women.team1Stoppages = {{{30, 0}, 4, {30, 0}}};
    women.team2Stoppages = {{{15, 0}, 3, Overs{25, 0}, 0}};
    Case men = women;
    men.players = "men";

    const karvo::Answer womensAnswer = karvo::computeCase(women);
    const karvo::Answer onTheWomensText =
        karvo::computeCase(men, karvo::shippedCalibration("women/" + std::string(odi.calibration)));
    const karvo::Answer mensAnswer = karvo::computeCase(men);
    const Outcome& womens = outcomeOf(womensAnswer);
    ASSERT_FALSE(womens.targets.empty());
    EXPECT_EQ(womens.parBall, outcomeOf(onTheWomensText).parBall);
    EXPECT_NE(womens.targets.front().runs, outcomeOf(mensAnswer).targets.front().runs);
    EXPECT_NE(womens.parBall, outcomeOf(mensAnswer).parBall);

    // The program started with --women takes the same answers to the same
    // figures and par files.
    const ScratchFolder folder("case_value/womens", {});
    std::filesystem::create_directories(folder.work / "women");
    write(folder.work / "women" / odi.calibration, std::string(karvo::shippedCalibration("women/D502014")));
    const ProgramRun run = folder.run(odi, karvo::consoleAnswers(women) + "n\n", {"--women"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ShownFigures computed;
    addFigures(computed, womens);
    expectSameFigures(readShown(folder.shown()), computed);
    EXPECT_EQ(contentOf(folder.work / "PARBALL"), womens.parBall);
}

// A case names its calibration set from the programs' list, the default
// when it names none, or a calibration file by its path, computed as the
// file's text is; a file that cannot be read, or a file with another set, is
// refused by the entry's name.
TEST(CaseCalibration, ASetFromTheListOrAFileByItsPath)
{
    std::vector<std::string> listed;
    for (const ShippedCalibrationSet& set : calibrationSets) listed.emplace_back(set.name);
    EXPECT_EQ(karvo::calibrationSetNames(), listed);
    EXPECT_EQ(Case{}.players, defaultCalibrationSet().name);

    const ScratchFolder folder("case_value/calibration_file", {});
    const std::string womensText(karvo::shippedCalibration("women/D502014"));
    write(folder.work / "curves", womensText);
    write(folder.work / "short", womensText.substr(0, 3000));
    Case match = odiCase(50, 221.0f);
    match.team2Stoppages = {{{15, 0}, 3, Overs{25, 0}, 0}};
    match.calibrationFile = (folder.work / "curves").string();
    EXPECT_EQ(outcomeOf(karvo::computeCase(match)).parBall, outcomeOf(karvo::computeCase(match, womensText)).parBall);

    // The outcome says whose curves made it, unless they are the default.
    EXPECT_EQ(outcomeOf(karvo::computeCase(match)).calibration, match.calibrationFile);
    EXPECT_EQ(outcomeOf(karvo::computeCase(match, womensText)).calibration, match.calibrationFile);
    Case womens = match;
    womens.calibrationFile.clear();
    womens.players = "women";
    EXPECT_EQ(outcomeOf(karvo::computeCase(womens)).calibration, "women");
    womens.players = defaultCalibrationSet().name;
    EXPECT_EQ(outcomeOf(karvo::computeCase(womens)).calibration, "");

    struct Row {
        const char* name;
        std::string players;
        std::string file;
        std::string entry;
        std::string reason;  // how it begins
    } const refused[] = {
        {"an unknown set", "girls", "", "players", "must be \"men\" or \"women\""},
        {"a set and a file", "women", "curves", "calibrationFile", "cannot be given with players \"women\""},
        {"a missing file", "men", "missing", "calibrationFile", "Cannot open the calibration file "},
        {"a short file", "men", "short", "calibrationFile", "Calibration file "},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        match.players = row.players;
        match.calibrationFile = row.file.empty() ? "" : (folder.work / row.file).string();
        const karvo::Answer answer = karvo::computeCase(match);
        const auto* refusal = std::get_if<karvo::Refusal>(&answer);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->entry, row.entry);
        EXPECT_EQ(refusal->reason.rfind(row.reason, 0), 0u) << refusal->reason;
        EXPECT_EQ(karvo::consoleAnswers(match), "");
    }
}
