// The case so far, entered a step at a time as the console enters it: each
// target is there as soon as its entries are in, and every refusal comes
// from the entry's one rule, with the reason the case as a value gives and
// the complaint the console shows.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <variant>

#include "case_core/case_outcome.h"
#include "case_core/case_so_far.h"
#include "driver/match_format.h"
#include "support/dialogue.h"
#include "support/memory_run.h"

namespace {

struct Game {
    explicit Game(const FormatFacts& format = t20Facts)
        : table(smoothTable()), game(
                                    format, [this]() -> const CalibrationTable& { return table; }, curves, grid)
    {
    }
    CalibrationTable table;
    ScoringCurves curves;
    ParScoreGrid grid;
    CaseSoFar game;
};

karvo::Case t20Case(std::int32_t overs, float runs = 0.0f, std::vector<karvo::Team1Stoppage> stoppages = {})
{
    karvo::Case c;
    c.format = karvo::Format::t20;
    c.oversEach = overs;
    c.team1Runs = runs;
    c.team1Stoppages = std::move(stoppages);
    return c;
}

TEST(CaseSoFar, SetsEachTargetAsSoonAsItsEntriesAreIn)
{
    Game g;
    EXPECT_FALSE(g.game.enterOversEach(20));
    g.game.beginTeam1Stoppages();
    EXPECT_FALSE(g.game.enterTeam1StopPoint({10, 0}));
    EXPECT_FALSE(g.game.enterTeam1Wickets(3));
    EXPECT_FALSE(g.game.enterTeam1CutTo({15, 0}));
    EXPECT_TRUE(g.game.outcome().targets.empty());
    EXPECT_FALSE(g.game.enterTeam1Runs(120.0f));
    ASSERT_EQ(g.game.outcome().targets.size(), 1u);
    const karvo::Target first = g.game.outcome().targets.front();
    EXPECT_EQ(first.step, karvo::TargetStep::firstInnings);
    EXPECT_EQ(first.forBalls, 90);

    // The same case handed over whole gives the same target and line.
    const karvo::Case whole = t20Case(20, 120.0f, {{{10, 0}, 3, {15, 0}}});
    const karvo::Answer answer = computeOutcome(whole, t20Facts, g.table);
    const auto* outcome = std::get_if<karvo::Outcome>(&answer);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->targets.front().runs, first.runs);
    EXPECT_EQ(outcome->targets.front().shown, first.shown);
    // Then, with no cut before the chase, the target over the final quota.
    ASSERT_EQ(outcome->targets.size(), 2u);
    EXPECT_EQ(outcome->targets.back().step, karvo::TargetStep::uninterrupted);
}

// Each refusal in three forms from its one rule: the console shows the
// complaint and asks again, and the case as a value names the entry with
// the reason and the complaint in plain lines.
TEST(CaseSoFar, RefusesEachEntryByItsOneRule)
{
    const struct {
        const char* name;
        std::string typed;  // after the title screen's Enter
        karvo::Case whole;
        std::string entry;
        std::string complaint;  // as the console shows it, without its leading blank
    } cases[] = {
        {"too many overs", "21\n", t20Case(21), "oversEach", "  Maximum number of overs should not exceed 20 "},
        {"no overs", "0\n", t20Case(0), "oversEach", "  Number of overs should be at least 1 "},
        {"an innings cut to no balls", "20\ny\n0,0\n0\n0,0\n", t20Case(20, 0.0f, {{{0, 0}, 0, {0, 0}}}),
         "team1Stoppages[0].cutTo",
         "  An innings cut to 0 balls cannot be valued\n  Incorrect entry...........Please re-do"},
        {"negative runs", "20\nn\n-4\n", t20Case(20, -4.0f), "team1Runs",
         "   Runs cannot be fewer than 0......Please re-do"},
    };
    const CalibrationTable table = smoothTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const karvo::Answer answer = computeOutcome(c.whole, t20Facts, table);
        const auto* refusal = std::get_if<karvo::Refusal>(&answer);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->entry, c.entry);
        EXPECT_FALSE(refusal->reason.empty());

        std::string shown;
        for (std::size_t start = 0; start <= c.complaint.size();) {
            const std::size_t end = std::min(c.complaint.find('\n', start), c.complaint.size());
            // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict)
            // on a literal added to a temporary string.
            shown += ' ';
            shown += c.complaint.substr(start, end - start);
            shown += '\n';
            start = end + 1;
        }
        EXPECT_EQ(refusal->consoleRule, plainComplaint(c.complaint));
        const MemoryRun run = runInMemory(t20Format, "\n" + c.typed, table);
        EXPECT_NE(run.console.find(shown), std::string::npos) << shown;
    }
}

// The case so far takes its entries only in an order the walk could ask
// them: a stoppage beyond the 32nd, or after the innings ended, is refused
// by its rule, and its record is never written past the last place.
TEST(CaseSoFar, RefusesTeam1StoppagesItHasNoRoomFor)
{
    Game full(odiFacts);
    EXPECT_FALSE(full.game.enterOversEach(50));
    full.game.beginTeam1Stoppages();
    for (std::int32_t i = 1; i <= maxTeam1Stoppages; ++i) {
        ASSERT_FALSE(full.game.enterTeam1StopPoint({i, 0}));
        ASSERT_FALSE(full.game.enterTeam1Wickets(0));
        ASSERT_FALSE(full.game.enterTeam1CutTo({50, 0}));
    }
    Game ended(odiFacts);
    EXPECT_FALSE(ended.game.enterOversEach(50));
    ended.game.beginTeam1Stoppages();
    EXPECT_FALSE(ended.game.enterTeam1StopPoint({30, 0}));
    EXPECT_FALSE(ended.game.enterTeam1Wickets(3));
    EXPECT_FALSE(ended.game.enterTeam1CutTo({30, 0}));
    ASSERT_TRUE(ended.game.team1InningsEnded());

    const struct {
        const char* name;
        CaseSoFar& game;
        EntryRule rule;
    } cases[] = {
        {"a 33rd stoppage", full.game, EntryRule::team1StoppagesFull},
        {"a stoppage after the innings ended", ended.game, EntryRule::stoppageAfterTheEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EntryCheck at = c.game.enterTeam1StopPoint({40, 0});
        ASSERT_TRUE(at);
        EXPECT_EQ(at->rule, c.rule);
        // Its cut, entered all the same, is refused too.
        const EntryCheck cut = c.game.enterTeam1CutTo({45, 0});
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->rule, c.rule);
    }
    // The 32 stoppages stand as entered.
    EXPECT_FALSE(full.game.enterTeam1Runs(200.0f));
    EXPECT_EQ(full.game.outcome().targets.back().forBalls, 300);
}

// A stoppage's target and tables follow its rescheduling and penalty runs:
// asked for before they are in, the case so far refuses rather than use an
// earlier stoppage's figures, or none.
TEST(CaseSoFar, RefusesTheChaseFiguresBeforeTheStoppagesPenaltyRuns)
{
    const struct {
        const char* name;
        bool earlierStoppage;                 // a whole stoppage at 5 overs first
        std::function<void(CaseSoFar&)> use;  // what is asked for too early
    } cases[] = {
        {"the revised target", false, [](CaseSoFar& g) { g.reviseTeam2Target(); }},
        {"whether play ended", false, [](CaseSoFar& g) { (void)g.team2PlayEnded(); }},
        {"whether it came at the last ball", false, [](CaseSoFar& g) { (void)g.team2StoppedAtLastBall(); }},
        {"the rule carried over", false, [](CaseSoFar& g) { g.carryOverTeam2Rule(); }},
        {"the revised tables", false, [](CaseSoFar& g) { (void)g.layOutRevisedParTables(true); }},
        {"the revised target after an earlier stoppage", true, [](CaseSoFar& g) { g.reviseTeam2Target(); }},
        {"the revised tables after an earlier stoppage", true,
         [](CaseSoFar& g) { (void)g.layOutRevisedParTables(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        ASSERT_FALSE(g.game.enterOversEach(20));
        ASSERT_FALSE(g.game.enterTeam1Runs(160.0f));
        g.game.setUninterruptedTarget();
        ASSERT_TRUE(g.game.beginTeam2Stoppages());
        if (c.earlierStoppage) {
            ASSERT_FALSE(g.game.enterTeam2StopPoint({5, 0}));
            ASSERT_FALSE(g.game.enterTeam2Wickets(1));
            ASSERT_FALSE(g.game.enterTeam2CutTo({18, 0}));
            ASSERT_FALSE(g.game.enterPenaltyRuns(0));
            g.game.reviseTeam2Target();
            g.game.carryOverTeam2Rule();
        }
        ASSERT_FALSE(g.game.enterTeam2StopPoint({10, 0}));
        ASSERT_FALSE(g.game.enterTeam2Wickets(2));
        ASSERT_FALSE(g.game.enterTeam2CutTo({15, 0}));
        EXPECT_THROW(c.use(g.game), std::logic_error);
        // Once the penalty runs are in, the same is answered.
        ASSERT_FALSE(g.game.enterPenaltyRuns(5));
        EXPECT_NO_THROW(c.use(g.game));
    }
}

}  // namespace
