// A case so far checked against every rule of its entries at once
// (karvo::checkCase): each rule by name with the entry it clashes with and
// its figures, several refusals together, entries still missing left alone,
// and the first refusal of a whole case the one computeCase gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "case_core/entry_rules.h"
#include "karvo/case.h"

namespace {

using karvo::Format;
using karvo::Overs;
using karvo::PartialCase;
using karvo::PartialTeam1Stoppage;
using karvo::PartialTeam2Stoppage;

// One finding a row expects from checkCase. It carries no reason text: the table test only asks
// that a reason be there, and its wording is compared with computeCase's further down.
struct Broken {
    std::string entry;
    std::string rule;
    std::string clashesWith;
    // Points and cuts count in balls, so at(41) gives 41 * 6 = 246, while oversEach and team2Overs
    // stay in overs, and wickets and runs are plain counts.
    double value;
    std::int64_t limit;
};

// A case so far and the findings it must give. The order of broken matters, because the test
// compares it index by index.
struct CheckRow {
    // Becomes part of the test's name, so it must be unique and hold letters and digits only. It
    // points at a string literal, so copies of the row can share it.
    const char* name;
    PartialCase match;
    std::vector<Broken> broken;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const CheckRow& row, std::ostream* out)
{
    *out << row.name;
}

// A point in an innings, where whole overs need no second argument: at(20) is 20 overs and 0
// balls.
Overs at(int overs, int balls = 0)
{
    return {overs, balls};
}

// The base most rows change in one place, so that only the rule under test is broken. The format
// stays at PartialCase's default, whose limit the 51 against 50 row pins down. Pass std::nullopt
// for a case whose overs are not yet entered.
PartialCase odi(std::optional<std::int32_t> oversEach = 50)
{
    PartialCase match;
    match.oversEach = oversEach;
    // Given here so that a row with its other entries filled in is a whole case, which the
    // comparison with computeCase needs.
    match.team1Runs = 240.0f;
    return match;
}

// Starts from odi with 20 overs and then switches the format, since 20 overs alone would still be
// held to the 50 over limit.
PartialCase t20()
{
    PartialCase match = odi(20);
    match.format = Format::t20;
    return match;
}

// Takes the case by value and hands back the changed copy, so calls can be nested around odi() or
// t20(). Any stoppages already there are replaced, not added to.
PartialCase withTeam1(PartialCase match, std::vector<PartialTeam1Stoppage> stoppages)
{
    match.team1Stoppages = std::move(stoppages);
    return match;
}

PartialCase withTeam2(PartialCase match, std::vector<PartialTeam2Stoppage> stoppages)
{
    match.team2Stoppages = std::move(stoppages);
    return match;
}

// Builds a long run of valid stoppages to reach the limit of 32. They come after overs 1, 2, 3 and
// so on with no wicket down, and each but the last leaves the innings at 50 overs, so nothing ends
// it early.
PartialCase team1StoppagesEvery(int count, int lastCutOvers)
{
    std::vector<PartialTeam1Stoppage> stoppages;
    // The last cut decides how the innings stands: with count 32, a lastCutOvers of 50 leaves it
    // open, while 32 equals the last stoppage's own point and ends it there.
    for (int i = 0; i < count; ++i) stoppages.push_back({at(i + 1), 0, at(i + 1 == count ? lastCutOvers : 50)});
    return withTeam1(odi(), stoppages);
}

// The table shared by the rule test and the first comparison with computeCase. Cases that need a
// field set after the helpers have run are built first, the others in their rows. A new row with
// whole entries and a broken rule joins both tests.
std::vector<CheckRow> checkRows()
{
    PartialCase teamOneRunsMissing = odi();
    teamOneRunsMissing.team1Runs.reset();
    PartialCase negativeRuns = odi();
    negativeRuns.team1Runs = -4.0f;
    PartialCase team2OversNegative = odi();
    team2OversNegative.team2Overs = -1;
    // Cut to 40 overs, the innings has 240 balls, so 45 overs for team-2 are too many. The row
    // expects the value in overs and the limit in balls, 45 against 240.
    PartialCase team2OversOverCut = withTeam1(odi(), {{at(20), 2, at(40)}});
    team2OversOverCut.team2Overs = 45;
    // With 0 overs for team-2 there is no innings to interrupt. The stoppage is refused as a
    // whole, and its own point and cut bring no further findings.
    PartialCase noOvers = withTeam2(odi(), {{at(0), 0, at(0), 0}});
    noOvers.team2Overs = 0;
    // The cut to 12 overs at 12 overs ends the chase, so the negative score is an entry the case
    // has come to.
    PartialCase negativeScore = withTeam2(t20(), {{at(12), 4, at(12), 0}});
    negativeScore.team2Score = -10;
    // Four rules broken in one case, to show that a finding does not stop the walk. The too large
    // oversEach of 51 is reported and the stoppage after it is still checked.
    PartialCase severalAtOnce = withTeam1(odi(51), {{at(20), 10, at(19)}});
    severalAtOnce.team1Runs = -1.0f;

    // Where a rule compares two entries, clashesWith names the one that set the limit. Wickets of
    // 3, 3 and then 2 clash with the first stoppage, where the third wicket was already down, not
    // with the one just before. A refused cut sets no limit: after a cut to 51 of 50 overs, a
    // stoppage at 49 still passes. A last ball stoppage without a cut ends the innings by its
    // point, so the next one clashes with its at.
    return {
        {"oversEachAboveTheFormatsLimit", odi(51), {{"oversEach", "oversEachAboveLimit", "", 51, 50}}},
        {"oversEachAboveATwentyOverLimit",
         [] {
             // t20() already holds 20 overs, so the lambda raises them to 21 in place and keeps
             // the row's case beside its figures.
             PartialCase m = t20();
             m.oversEach = 21;
             return m;
         }(),
         {{"oversEach", "oversEachAboveLimit", "", 21, 20}}},
        {"oversEachBelowOne", odi(0), {{"oversEach", "oversEachBelowOne", "", 0, 1}}},
        {"stoppageBeforeTheFirstBall",
         withTeam1(odi(), {{at(-1), 0, at(50)}}),
         {{"team1Stoppages[0].at", "stoppageBeforeFirstBall", "", -6, 0}}},
        {"stoppageAfterTheOversEach",
         withTeam1(odi(40), {{at(41), 0, at(40)}}),
         {{"team1Stoppages[0].at", "stoppageAfterOversInForce", "oversEach", 246, 240}}},
        {"stoppageAfterAnEarlierCut",
         withTeam1(odi(), {{at(20), 2, at(30)}, {at(31), 3, at(30)}}),
         {{"team1Stoppages[1].at", "stoppageAfterOversInForce", "team1Stoppages[0].cutTo", 186, 180}}},
        {"stoppageBeforeTheStoppageBefore",
         withTeam1(odi(), {{at(20), 2, at(45)}, {at(19), 3, at(40)}}),
         {{"team1Stoppages[1].at", "stoppageBeforeStoppageBefore", "team1Stoppages[0].at", 114, 120}}},
        {"wicketsBelowNone",
         withTeam1(odi(), {{at(20), -1, at(45)}}),
         {{"team1Stoppages[0].wickets", "wicketsBelowNone", "", -1, 0}}},
        {"wicketsFewerThanWhereTheyFell",
         withTeam1(odi(), {{at(10), 3, at(50)}, {at(20), 3, at(48)}, {at(25), 2, at(45)}}),
         {{"team1Stoppages[2].wickets", "wicketsFewerThanBefore", "team1Stoppages[0].wickets", 2, 3}}},
        {"wicketsAboveNine",
         withTeam1(odi(), {{at(20), 10, at(45)}}),
         {{"team1Stoppages[0].wickets", "wicketsAboveNine", "", 10, 9}}},
        {"cutBelowTheStoppage",
         withTeam1(odi(), {{at(20), 2, at(19)}}),
         {{"team1Stoppages[0].cutTo", "cutBelowStoppage", "team1Stoppages[0].at", 114, 120}}},
        {"cutAboveTheOversEach",
         withTeam1(odi(40), {{at(20), 2, at(41)}}),
         {{"team1Stoppages[0].cutTo", "cutAboveOversInForce", "oversEach", 246, 240}}},
        {"team1CutToNoBalls",
         withTeam1(odi(), {{at(0), 0, at(0)}}),
         {{"team1Stoppages[0].cutTo", "cutToNoBalls", "", 0, 1}}},
        {"negativeRuns", negativeRuns, {{"team1Runs", "runsBelowNone", "", -4, 0}}},
        {"team2OversBelowNone", team2OversNegative, {{"team2Overs", "team2OversBelowNone", "", -1, 0}}},
        {"team2OversAboveTheInningsCut",
         team2OversOverCut,
         {{"team2Overs", "team2OversAboveInnings", "team1Stoppages[0].cutTo", 45, 240}}},
        {"aThirtyThirdTeam1Stoppage",
         team1StoppagesEvery(33, 50),
         {{"team1Stoppages[32]", "team1StoppagesFull", "", 33, 32}}},
        {"team1StoppageAfterTheInningsEnded",
         withTeam1(odi(), {{at(20), 2, at(20)}, {at(25), 3, at(45)}}),
         {{"team1Stoppages[1]", "stoppageAfterTheEnd", "team1Stoppages[0].cutTo", 0, 0}}},
        {"team2WithNoOvers", noOvers, {{"team2Stoppages[0]", "noOversToBat", "team2Overs", 0, 0}}},
        {"team2StoppageAfterItsCut",
         withTeam2(odi(), {{at(10), 2, at(15), 0}, {at(16), 3, {}, 0}}),
         {{"team2Stoppages[1].at", "stoppageAfterOversInForce", "team2Stoppages[0].cutTo", 96, 90}}},
        {"team2WicketsFewer",
         withTeam2(odi(), {{at(10), 4, at(45), 0}, {at(12), 2, at(40), 0}}),
         {{"team2Stoppages[1].wickets", "wicketsFewerThanBefore", "team2Stoppages[0].wickets", 2, 4}}},
        {"team2StoppageAfterPlayEnded",
         withTeam2(odi(), {{at(10), 2, at(10), 0}, {at(12), 3, at(40), 0}}),
         {{"team2Stoppages[1]", "stoppageAfterTheEnd", "team2Stoppages[0].cutTo", 0, 0}}},
        {"team2StoppageAfterALastBallStoppage",
         withTeam2(t20(), {{at(20), 3, {}, 0}, {at(20), 4, {}, {}}}),
         {{"team2Stoppages[1]", "stoppageAfterTheEnd", "team2Stoppages[0].at", 0, 0}}},
        {"aCutAtTheLastBall",
         withTeam2(t20(), {{at(20), 3, at(18), 0}}),
         {{"team2Stoppages[0].cutTo", "cutToAtTheLastBall", "", 108, 120}}},
        {"anotherPenaltyAtTheLastBall",
         withTeam2(t20(), {{at(10), 2, at(18), 0}, {at(18), 3, {}, 5}}),
         {{"team2Stoppages[1].penaltyRuns", "penaltyAtTheLastBall", "team2Stoppages[0].penaltyRuns", 5, 0}}},
        {"negativePenaltyRuns",
         withTeam2(t20(), {{at(10), 2, at(18), -5}}),
         {{"team2Stoppages[0].penaltyRuns", "runsBelowNone", "", -5, 0}}},
        {"negativeScore", negativeScore, {{"team2Score", "runsBelowNone", "", -10, 0}}},
        {"severalAtOnceInTheOrderAsked",
         severalAtOnce,
         {{"oversEach", "oversEachAboveLimit", "", 51, 50},
          {"team1Stoppages[0].wickets", "wicketsAboveNine", "", 10, 9},
          {"team1Stoppages[0].cutTo", "cutBelowStoppage", "team1Stoppages[0].at", 114, 120},
          {"team1Runs", "runsBelowNone", "", -1, 0}}},
        {"aRefusedCutLeavesTheOversInForce",
         withTeam1(odi(), {{at(20), 2, at(51)}, {at(49), 3, at(50)}}),
         {{"team1Stoppages[0].cutTo", "cutAboveOversInForce", "oversEach", 306, 300}}},
        {"missingEntriesAreNotRefused",
         withTeam1(odi(std::nullopt), {{at(20), {}, {}}, {{}, 2, {}}, {{}, {}, at(30)}}),
         {}},
        {"aCutWithoutItsStoppageHeldToTheOversInForce",
         withTeam1(odi(40), {{{}, 2, at(41)}, {{}, 2, at(10)}}),
         {{"team1Stoppages[0].cutTo", "cutAboveOversInForce", "oversEach", 246, 240}}},
        {"aStoppageWithoutTheOversEachHeldOnlyToTheOneBefore",
         withTeam1(odi(std::nullopt), {{at(60), 2, {}}, {at(55), 3, {}}}),
         {{"team1Stoppages[1].at", "stoppageBeforeStoppageBefore", "team1Stoppages[0].at", 330, 360}}},
        {"thirtyTwoTeam1StoppagesAreTaken", team1StoppagesEvery(32, 50), {}},
        {"team1RunsMissing", teamOneRunsMissing, {}},
    };
}

// Adds nothing to the fixture; it only ties the rows to TEST_P.
class CaseCheckRules : public testing::TestWithParam<CheckRow> {};

TEST_P(CaseCheckRules, NameEveryRuleBrokenWithItsClashAndFigures)
{
    const CheckRow& row = GetParam();
    const karvo::CaseCheck check = karvo::checkCase(row.match);
    // Stops here on a different count, because the loop indexes check.broken by the expected rows
    // and would read past its end if fewer were found.
    ASSERT_EQ(check.broken.size(), row.broken.size());
    for (std::size_t i = 0; i < row.broken.size(); ++i) {
        SCOPED_TRACE(row.broken[i].entry);
        const karvo::BrokenRule& found = check.broken[i];
        EXPECT_EQ(found.entry, row.broken[i].entry);
        EXPECT_EQ(found.rule, row.broken[i].rule);
        EXPECT_EQ(found.clashesWith, row.broken[i].clashesWith);
        // Exact comparison of doubles holds because the figures in the table are whole numbers
        // small enough to be stored exactly.
        EXPECT_EQ(found.value, row.broken[i].value);
        EXPECT_EQ(found.limit, row.broken[i].limit);
        EXPECT_FALSE(found.reason.empty());
    }
}

// The rows are built once for the suite, and the last argument names each test after its row
// instead of its index, so a single rule can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(PartialCases, CaseCheckRules, testing::ValuesIn(checkRows()),
                         [](const testing::TestParamInfo<CheckRow>& row) { return std::string(row.param.name); });

// The questions of team-2's innings after a stoppage's wickets, and the
// notice after team-1's 32nd stoppage, follow the case as the programs ask.
TEST(CaseCheck, SaysWhatEachTeam2StoppageAsksAndWhatTheProgramsNotice)
{
    const karvo::CaseCheck chase =
        karvo::checkCase(withTeam2(t20(), {{at(10), 2, at(18), 0}, {at(18), 3, {}, {}}, {{}, 4, {}, {}}}));
    // One answer per stoppage, even for the third, which follows a stoppage at the end of the
    // innings. The count must hold before the elements are read.
    ASSERT_EQ(chase.team2Asks.size(), 3u);
    // At 10 of 20 overs there are balls left to lose, so both questions are asked.
    EXPECT_TRUE(chase.team2Asks[0].cutTo && chase.team2Asks[0].penaltyRuns);
    // The first stoppage cut the innings to 18 overs, so this one at 18 has no balls left to cut.
    EXPECT_FALSE(chase.team2Asks[1].cutTo || chase.team2Asks[1].penaltyRuns);  // the total given at 10 overs stands
    EXPECT_TRUE(chase.team2Asks[2].cutTo && chase.team2Asks[2].penaltyRuns);   // its point not yet known
    const karvo::CaseCheck first = karvo::checkCase(withTeam2(t20(), {{at(20), 3, {}, {}}}));
    // The stoppage is at the last of the 20 overs, so no cut can follow.
    EXPECT_FALSE(first.team2Asks[0].cutTo);
    EXPECT_TRUE(first.team2Asks[0].penaltyRuns);  // the first stoppage: none given yet

    EXPECT_EQ(karvo::checkCase(team1StoppagesEvery(32, 50)).notices,
              std::vector<std::string>{"No further interruption can be entered (32 at most)"});
    // Ended at its 32nd stoppage, the innings needs no notice of the limit.
    EXPECT_TRUE(karvo::checkCase(team1StoppagesEvery(32, 32)).notices.empty());
    // One stoppage short of the limit there is still room for another, so the notice must not come
    // early.
    EXPECT_TRUE(karvo::checkCase(team1StoppagesEvery(31, 50)).notices.empty());
}

// A case so far with every entry computeCase needs, as a whole case.
std::optional<karvo::Case> wholeOf(const PartialCase& partial)
{
    // Without these two there is no whole case to compare, as karvo::Case holds them as plain
    // values.
    if (!partial.oversEach || !partial.team1Runs) return std::nullopt;
    karvo::Case match;
    match.format = partial.format;
    match.oversEach = *partial.oversEach;
    for (const PartialTeam1Stoppage& stop : partial.team1Stoppages) {
        // A team-1 stoppage needs all three entries, so a single gap gives up the whole case
        // rather than dropping the stoppage, which would shift the indexes in the entry names.
        if (!stop.at || !stop.wickets || !stop.cutTo) return std::nullopt;
        match.team1Stoppages.push_back({*stop.at, *stop.wickets, *stop.cutTo});
    }
    match.team1Runs = *partial.team1Runs;
    match.team2Overs = partial.team2Overs;
    for (const PartialTeam2Stoppage& stop : partial.team2Stoppages) {
        // Only the point and the wickets are required here. The cut and the penalty runs are
        // optional in karvo::Case too and pass through as they are, present or not.
        if (!stop.at || !stop.wickets) return std::nullopt;
        match.team2Stoppages.push_back({*stop.at, *stop.wickets, stop.cutTo, stop.penaltyRuns});
    }
    match.team2Score = partial.team2Score;
    return match;
}

// A whole case computeCase refuses for an entry's rule is refused by the
// check first at the same entry, for the same reason.
TEST(CaseCheck, RefusesAWholeCaseFirstWhereComputeCaseDoes)
{
    // Counts the rows really compared, as the skip below could otherwise empty the test without a
    // failure.
    int compared = 0;
    for (const CheckRow& row : checkRows()) {
        const std::optional<karvo::Case> match = wholeOf(row.match);
        // Leaves out rows with a missing entry, which cannot become a karvo::Case, and rows where
        // no refusal is expected.
        if (!match || row.broken.empty()) continue;
        SCOPED_TRACE(row.name);
        const karvo::Answer answer = karvo::computeCase(*match);
        // Must hold before std::get, which throws when the answer is of another type.
        ASSERT_TRUE(std::holds_alternative<karvo::Refusal>(answer));
        const karvo::Refusal& refusal = std::get<karvo::Refusal>(answer);
        const karvo::CaseCheck check = karvo::checkCase(row.match);
        // computeCase gives a single refusal, so only the first finding has a counterpart. For the
        // row with four broken rules that is oversEach.
        EXPECT_EQ(check.broken.front().entry, refusal.entry);
        EXPECT_EQ(check.broken.front().reason, refusal.reason);
        ++compared;
    }
    // As the table stands 29 rows qualify. The lower bound leaves room for edits but fails if
    // wholeOf starts turning most of them away.
    EXPECT_GT(compared, 20);
}

// The check and computeCase walk a case in the same order, so over cases of
// every shape they agree: where computeCase refuses an entry by its rule,
// the check finds that entry first, for the same reason; where computeCase
// computes the case, the check finds nothing (but for team-2's score,
// below). What the check leaves to computeCase is not compared: an entry
// needed and missing, or figures the arithmetic stops on.
TEST(CaseCheck, AgreesWithComputeCaseOverASweepOfCases)
{
    // The fixed seed repeats the same cases from run to run with one standard library. Another
    // library's distribution may draw different ones, so the totals at the end are loose bounds.
    std::mt19937 draw(2026);
    const auto between = [&](int low, int high) {
        // The distribution needs low no greater than high, and a point can run past the innings.
        // With three steps of 25 the point is 75, and between(74, 51) then gives 51.
        return std::uniform_int_distribution<int>(std::min(low, high), high)(draw);
    };
    const auto oneIn = [&](int n) { return between(1, n) == 1; };
    // Refusals for an entry needed and missing are told apart by this text, since their entry
    // names are the same as for a broken rule.
    const std::string needed = neededAtThisStoppage().reason;
    int refusedByRule = 0;
    int computed = 0;
    for (int n = 0; n < 3000; ++n) {
        const bool odiMatch = oneIn(2);
        const int overs = odiMatch ? 50 : 20;
        karvo::Case match;
        match.format = odiMatch ? Format::odi : Format::t20;
        // One case in twenty may fall outside the limits, from -1 to one above the format's overs.
        // The others stay between half and full, so that most walks get beyond the first entry.
        match.oversEach = oneIn(20) ? between(-1, overs + 1) : between(overs / 2, overs);
        int point = 0;
        // The count is drawn once, in the loop's first clause, and then counts down: no stoppage
        // in half of the cases, otherwise one to three.
        for (int stoppages = oneIn(2) ? 0 : between(1, 3); stoppages > 0; --stoppages) {
            // Steps run forward by up to a third of the overs. One in ten may also be 0 or
            // negative, which can put a stoppage before the last one or before the first ball.
            point += between(oneIn(10) ? -2 : 1, overs / 3);
            // One cut in six falls on the stoppage itself and ends the innings. The others range
            // from an over below the point to an over above the limit, so both edges are crossed
            // at times.
            const int cut = oneIn(6) ? point : between(point - 1, overs + 1);
            // Wickets are drawn afresh each time, so they can fall below an earlier stoppage's as
            // well as reach the refused -1 and 10.
            match.team1Stoppages.push_back({at(point), between(oneIn(10) ? -1 : 0, 10), at(cut)});
        }
        match.team1Runs = static_cast<float>(between(-2, 320));
        if (oneIn(4)) match.team2Overs = between(-1, overs + 1);
        // Team-2's innings starts again from its first ball.
        point = 0;
        for (int stoppages = oneIn(3) ? 0 : between(1, 3); stoppages > 0; --stoppages) {
            point += between(oneIn(10) ? -2 : 1, overs / 2);
            karvo::Team2Stoppage stop{at(point), between(oneIn(10) ? -1 : 0, 10), {}, {}};
            // One stoppage in eight has no cut, which computeCase may refuse as missing or may not
            // need at all.
            if (!oneIn(8)) stop.cutTo = at(oneIn(5) ? point : between(point - 1, overs + 1));
            if (!oneIn(8)) stop.penaltyRuns = between(-1, 8);
            match.team2Stoppages.push_back(stop);
        }
        if (!oneIn(3)) match.team2Score = between(-2, 300);

        // The same entries are copied into the partial form, so any difference between the two
        // answers comes from the code under test.
        PartialCase partial;
        partial.format = match.format;
        partial.oversEach = match.oversEach;
        for (const karvo::Team1Stoppage& stop : match.team1Stoppages)
            partial.team1Stoppages.push_back({stop.at, stop.wickets, stop.cutTo});
        partial.team1Runs = match.team1Runs;
        partial.team2Overs = match.team2Overs;
        for (const karvo::Team2Stoppage& stop : match.team2Stoppages)
            partial.team2Stoppages.push_back({stop.at, stop.wickets, stop.cutTo, stop.penaltyRuns});
        partial.team2Score = match.team2Score;

        // A failure shows the case's answers and its number, enough to find the same case again
        // under the fixed seed.
        SCOPED_TRACE(karvo::consoleAnswers(match));
        SCOPED_TRACE("case " + std::to_string(n));
        const karvo::CaseCheck check = karvo::checkCase(partial);
        const karvo::Answer answer = karvo::computeCase(match);
        // Null when the case was computed, which is what the branches below go by.
        const karvo::Refusal* refusal = std::get_if<karvo::Refusal>(&answer);
        const bool leftToComputeCase =
            refusal && (refusal->entry == "case" || refusal->entry == "team2Score" || refusal->reason == needed);
        // Such cases count towards neither total.
        if (leftToComputeCase) continue;
        if (refusal) {
            // front() on an empty vector is undefined, so an empty result must end the test here.
            ASSERT_FALSE(check.broken.empty()) << refusal->entry << ": " << refusal->reason;
            EXPECT_EQ(refusal->entry, check.broken.front().entry);
            EXPECT_EQ(refusal->reason, check.broken.front().reason);
            ++refusedByRule;
        } else {
            // Whether the chase needs team-2's score takes the arithmetic, so
            // the check holds a score to its rule wherever the chase's
            // stoppages end, where computeCase may not ask for it.
            if (!check.broken.empty()) {
                // A negative score is the one difference allowed, and it must stand alone.
                ASSERT_EQ(check.broken.size(), 1u) << check.broken.front().entry;
                EXPECT_EQ(check.broken.front().entry, "team2Score");
            }
            ++computed;
        }
    }
    // The sweep reaches both sides.
    EXPECT_GT(refusedByRule, 500);
    // Without these bounds a change to the draws could leave nearly all 3000 cases refused, or
    // skipped, and the test would still pass.
    EXPECT_GT(computed, 500);
}

}  // namespace
