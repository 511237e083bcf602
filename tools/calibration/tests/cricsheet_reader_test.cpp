// Reading Cricsheet's downloads: what one match file gives the fit, and
// which files of a download are taken, passed over or refused.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calibration_fit.h"
#include "cricsheet_fixtures.h"
#include "cricsheet_match.h"
#include "cricsheet_reader.h"
#include "match_choice.h"
#include "scratch_folder.h"
#include "tool_commands.h"

namespace {

using nlohmann::json;

// One row of the table below: `change` edits a fresh fixture in place, `matchOf` reads the result
// as `format`, and `expect` checks what came out. A new rule needs only a new row, as long as its
// edit keeps the total and the recorded target in step where it wants an uninterrupted match.
struct MatchCase {
    const char* name;
    Format format;
    std::function<void(json&)> change;  // made to the fixture's whole 20-over match
    std::function<void(const Match&)> expect;
};

// The rules of an interrupted match, each shown on the smallest change to a
// whole match that brings it in.
TEST(CricsheetMatch, ReadsWhatTheFitNeeds)
{
    const MatchCase cases[] = {
        {"a whole chase is uninterrupted, won by the side batting second", Format::t20, [](json&) {},
         [](const Match& m) {
             // The first innings is 20 overs of six singles, 120 runs, and the target is 121, one
             // more. Several rows below alter the total and then move the target with it, because
             // that agreement is part of what makes a match uninterrupted.
             EXPECT_TRUE(m.uninterrupted);
             EXPECT_EQ(m.firstTotal, 120);
             EXPECT_EQ(m.secondWon, 1);
             EXPECT_FALSE(m.tie);
             EXPECT_EQ(m.targetRuns, 121);
             EXPECT_EQ(m.targetBalls, 120);
             EXPECT_FALSE(m.chaseBeganShort);
             ASSERT_EQ(m.first.size(), 120u);
             EXPECT_EQ(m.first.back().score, 120);
             // Overs count from 0, so the 20th over is 19.
             EXPECT_EQ(m.first.back().over, 19);
             // Five overs of six fours and one more four: 31 balls and 124 runs. The chase stops
             // when it is won, well short of its 120 balls, and still counts as uninterrupted.
             ASSERT_EQ(m.second.size(), 31u);
             EXPECT_EQ(m.second.back().score, 124);
             EXPECT_EQ(m.competition, "");
             EXPECT_EQ(m.venue, "Ground");
         }},
        {"wides and no-balls are not legal balls, and their runs count", Format::t20,
         [](json& doc) { doc["innings"][0]["overs"][0] = fixtureOver(0, "wd nb 1 1 1 1 1 1"); },
         [](const Match& m) {
             // The over holds eight deliveries, two of them extras worth one run each, so the
             // innings comes to 8 + 19 * 6 = 122 while the target stays at 121.
             EXPECT_EQ(m.first[0].legal, 0);
             EXPECT_EQ(m.first[1].legal, 0);
             EXPECT_EQ(m.first[2].legal, 1);
             EXPECT_EQ(m.firstTotal, 122);
             EXPECT_FALSE(m.uninterrupted);  // the target recorded is no longer the total plus one
         }},
        {"an over the umpire called after five balls is a whole over", Format::t20,
         [](json& doc) {
             // One single fewer leaves 119 runs, so the target drops to 120. Only the short over
             // is then left to make the innings look cut short, and it must not.
             doc["innings"][0]["overs"][0] = fixtureOver(0, "1 1 1 1 1");
             doc["innings"][1]["target"]["runs"] = 120;
         },
         [](const Match& m) { EXPECT_TRUE(m.uninterrupted); }},
        {"retired hurt is no wicket, but a side nine down with a batter retired for good is all out", Format::t20,
         [](json& doc) {
             // Nine batters are caught and one has retired, so nobody is left to bat after 12
             // balls. The two singles at the end make the total 2 and the target 3.
             doc["innings"][0]["overs"] = {fixtureOver(0, "RH W W W W W"), fixtureOver(1, "W W W W 1 1")};
             doc["innings"][1]["target"]["runs"] = 3;
         },
         [](const Match& m) {
             EXPECT_EQ(m.first.back().wicketsDown, 9);
             // The first delivery is the retirement: it takes no wicket, though the file lists it
             // under `wickets`.
             EXPECT_EQ(m.first[0].wickets, 0);
             EXPECT_TRUE(m.uninterrupted);  // all out: not cut short
         }},
        {"a chase ended by rain: its target was set at the stop", Format::odi,
         [](json& doc) {
             doc["info"]["match_type"] = "ODI";
             doc["info"]["overs"] = 50;
             doc["info"]["outcome"] = {{"winner", "T1"}, {"method", "D/L"}, {"by", {{"runs", 20}}}};
             doc["innings"][0] = fixtureInnings("T1", 50, "1 1 1 1 1 1");
             // Overs are written as overs and balls, not as a decimal fraction: 30.1 is 30 * 6 + 1
             // = 181 balls. The first side's 300 would have set 301, so 228 is a revised target.
             doc["innings"][1]["target"] = {{"overs", 30.1}, {"runs", 228}};
         },
         [](const Match& m) {
             EXPECT_FALSE(m.uninterrupted);
             EXPECT_EQ(m.targetBalls, 181);
             EXPECT_EQ(m.secondWon, 0);
             EXPECT_FALSE(m.chaseBeganShort);
         }},
        {"both sides given 10 overs before play: the chase began short", Format::t20,
         [](json& doc) {
             // Ten overs of singles make 60 and the target is 61, so total and target agree. The
             // match counts as interrupted because both innings were given 10 overs where `info`
             // records 20.
             doc["innings"][0] = fixtureInnings("T1", 10, "1 1 1 1 1 1");
             doc["innings"][1]["target"] = {{"overs", 10}, {"runs", 61}};
         },
         [](const Match& m) {
             EXPECT_FALSE(m.uninterrupted);
             EXPECT_TRUE(m.chaseBeganShort);
             EXPECT_EQ(m.targetBalls, 60);
         }},
        {"a super over is not an innings of the match, and a tie is a tie", Format::t20,
         [](json& doc) {
             // Replacing the whole outcome also removes the winner. The innings still read 120 and
             // 124, so the tie has to come from the recorded result and not from comparing scores.
             doc["info"]["outcome"] = {{"result", "tie"}, {"eliminator", "T2"}};
             json super = fixtureInnings("T2", 1, "6 6");
             super["super_over"] = true;
             doc["innings"].push_back(super);
         },
         [](const Match& m) {
             EXPECT_TRUE(m.tie);
             // -1 stands for no winner, apart from 1 for a chase won and 0 for one lost. The super
             // over winner named as `eliminator` does not change it.
             EXPECT_EQ(m.secondWon, -1);
             EXPECT_EQ(m.second.size(), 31u);
         }},
        {"a 20-over file that records 50 overs is read as 20", Format::t20,
         [](json& doc) { doc["info"]["overs"] = 50; }, [](const Match& m) { EXPECT_TRUE(m.uninterrupted); }},
        {"penalty runs count in team-1's total, not in its deliveries", Format::t20,
         [](json& doc) {
             // The two runs belong to no delivery: the last ball's score stays at 120, the total
             // is 122, and the target must be 123 for the match to count as whole.
             doc["innings"][0]["penalty_runs"] = {{"pre", 2}};
             doc["innings"][1]["target"]["runs"] = 123;
         },
         [](const Match& m) {
             EXPECT_EQ(m.firstTotal, 122);
             EXPECT_EQ(m.first.back().score, 120);
             EXPECT_TRUE(m.uninterrupted);
         }},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so one row's edits cannot reach the next.
        json doc = fixtureMatch("2024-05-01");
        c.change(doc);
        const Match match = matchOf(doc, "42", c.format);
        EXPECT_EQ(match.id, "42");
        EXPECT_EQ(match.date, "2024-05-01");
        c.expect(match);
    }
}

TEST(CricsheetMatch, CompetitionsFromTheDownloadsName)
{
    // The `_json` ending and a `_male` before it are not part of the code.
    EXPECT_EQ(competitionOfFolder("ipl_json"), "IPL");
    EXPECT_EQ(competitionOfFolder("ipl_male_json"), "IPL");
    EXPECT_EQ(competitionOfFolder("wbb_json"), "WBB");
    // These names say nothing of a single competition, so they give an empty code rather than a
    // wrong one.
    for (const char* every : {"odis_json", "t20s_male_json", "all_json", "recently_added_30_json", "misc"}) {
        EXPECT_EQ(competitionOfFolder(every), "") << every;
    }
    // A season after the event's name does not stop the match; an unknown event gives an empty
    // code.
    EXPECT_EQ(competitionOfEvent("Indian Premier League 2019"), "IPL");
    EXPECT_EQ(competitionOfEvent("Vitality Blast"), "NTB");
    EXPECT_EQ(competitionOfEvent("Somewhere Cup"), "");
}

// Two downloads as Cricsheet publishes them: a match in both (revised in
// the second), files of other types, a Hundred match, a file that is not
// JSON and one that is no match, each passed over and named.
class Downloads : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so a test may overwrite an archive without disturbing
    // the others.
    void SetUp() override
    {
        folder = freshScratchFolder();
        json revised = fixtureMatch("2024-04-02");
        revised["meta"]["revision"] = 2;
        // The last over makes 11 instead of 6, so the total is 125 and the target 126. That total
        // shows which of the two copies of 1001 was taken.
        revised["innings"][0]["overs"][19] = fixtureOver(19, "6 1 1 1 1 1");  // five runs more
        revised["innings"][1]["target"]["runs"] = 126;
        json test = fixtureMatch("2024-04-03", "Test");
        json hundred = fixtureMatch("2024-04-04");
        // Date aside, this is the only difference from an ordinary T20 match, so the balls in an
        // over must be what gets the file passed over.
        hundred["info"]["balls_per_over"] = 5;
        json women = fixtureMatch("2024-04-05");
        women["info"]["gender"] = "female";
        json international = fixtureMatch("2024-04-06");
        international["info"]["team_type"] = "international";
        json undated = fixtureMatch("2024-04-07");
        undated["info"].erase("dates");
        writeFixtureArchive(folder + "/t20s_json.zip", {{"README.txt", "the matches of this download\n"},
                                                        {"1001.json", fixtureMatch("2024-04-02").dump()},
                                                        {"1002.json", test.dump()},
                                                        {"1003.json", hundred.dump()},
                                                        {"1004.json", "{\"meta\": {\"revision\": 1}, \"info\": "},
                                                        {"1005.json", undated.dump()},
                                                        {"1006.json", women.dump()},
                                                        {"1007.json", international.dump()}});
        writeFixtureArchive(folder + "/ipl_json.zip", {{"README.txt", "the matches of this download\n"},
                                                       {"1001.json", revised.dump()},
                                                       {"1008.json", fixtureMatch("2024-04-01").dump()}});
    }
    std::string folder;
};

TEST_F(Downloads, TakeTheNewestCopyOfEachMatchAndNameWhatIsPassedOver)
{
    const CricsheetReader reader({folder});
    const ReadSummary& read = reader.summary();
    // Seven JSON files in one archive and two in the other; the READMEs are not counted, and 1001
    // counts once for each copy.
    EXPECT_EQ(read.files, 9u);
    ASSERT_EQ(read.otherMatchTypes.size(), 1u);
    EXPECT_EQ(read.otherMatchTypes[0].file, folder + "/t20s_json.zip:1002.json");
    ASSERT_EQ(read.otherBallsPerOver.size(), 1u);
    EXPECT_EQ(read.otherBallsPerOver[0].file, folder + "/t20s_json.zip:1003.json");
    // The first is JSON broken off in the middle, the second is sound JSON without a date. Both
    // are recorded with a reason, and the reading goes on.
    ASSERT_EQ(read.unreadable.size(), 2u);
    EXPECT_EQ(read.unreadable[0].file, folder + "/t20s_json.zip:1004.json");
    EXPECT_NE(read.unreadable[0].reason.find("not JSON"), std::string::npos);
    EXPECT_EQ(read.unreadable[1].file, folder + "/t20s_json.zip:1005.json");
    EXPECT_NE(read.unreadable[1].reason.find("no dates"), std::string::npos);

    SelectionSummary taken;
    // The reader takes in men's and women's matches together; format and players are chosen here,
    // so one reader serves all three loads in this test.
    const MatchData men = loadMatches(reader, {Format::t20, Players::men, {}}, &taken);
    ASSERT_EQ(men.matches.size(), 3u);
    // In order of date: the league's own match, the revised one, the international.
    EXPECT_EQ(men.matches[0].id, "1008");
    EXPECT_EQ(men.matches[0].competition, "IPL");
    EXPECT_EQ(men.matches[1].id, "1001");
    EXPECT_EQ(men.matches[1].firstTotal, 125) << "the revised copy is taken";
    // The fixture's event is "Some League", which yields no code, so IPL can come only from the
    // name `ipl_json.zip`.
    EXPECT_EQ(men.matches[1].competition, "IPL") << "the league's download names the competition";
    EXPECT_EQ(men.matches[2].competition, "T20I");
    ASSERT_EQ(taken.superseded.size(), 1u);
    // `rfind` from position 0 asks whether the text starts with the file's name; more may follow
    // it.
    EXPECT_EQ(taken.superseded[0].rfind(folder + "/t20s_json.zip:1001.json", 0), 0u) << taken.superseded[0];

    const std::string text = readSummaryText(read, taken);
    for (const char* named : {"1002.json (match type Test)", "1003.json (5 balls an over)", "1004.json (not JSON",
                              "1005.json (not a match: no dates)", "9 JSON files read, 3 matches taken"}) {
        EXPECT_NE(text.find(named), std::string::npos) << named << " in\n" << text;
    }

    const MatchData women = loadMatches(reader, {Format::t20, Players::women, {}});
    ASSERT_EQ(women.matches.size(), 1u);
    EXPECT_EQ(women.matches[0].id, "1006");
    EXPECT_TRUE(loadMatches(reader, {Format::odi, Players::men, {}}).matches.empty());
}

TEST_F(Downloads, AFolderOfJsonFilesReadsAsTheDownload)
{
    const std::string unzipped = folder + "/ipl_json";
    std::filesystem::create_directories(unzipped);
    json match = fixtureMatch("2024-04-01");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the reader opens it.
    std::ofstream(unzipped + "/1008.json") << match.dump();
    // Only the inner folder is given, so the archives that `SetUp` left beside it play no part.
    const CricsheetReader reader({unzipped});
    const MatchData data = loadMatches(reader, {Format::t20, Players::men, {}});
    ASSERT_EQ(data.matches.size(), 1u);
    EXPECT_EQ(data.matches[0].id, "1008");
    EXPECT_EQ(data.matches[0].competition, "IPL");
}

// A download cut short in the middle, or with a byte of a match file
// changed, stops the reading with the archive named: no match of it is
// read into a fit.
TEST_F(Downloads, ATruncatedOrCorruptArchiveStopsTheToolNamingIt)
{
    const std::string archive = folder + "/ipl_json.zip";
    std::string bytes;
    {
        // The inner block closes the file before the lambda writes over it.
        std::ifstream in(archive, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Puts `contents` in place of the league's archive, then checks the reader alone and the whole
    // `fit` command. The other archive stays intact, so one bad download is enough to stop both.
    const auto stopsNaming = [&](const std::string& contents, const char* what) {
        SCOPED_TRACE(what);
        std::ofstream(archive, std::ios::binary | std::ios::trunc) << contents;
        try {
            const CricsheetReader reader({folder});
            // Records a failure without leaving the test, so the command below is still tried.
            ADD_FAILURE() << "read without a complaint";
        } catch (const ArchiveError& error) {
            EXPECT_NE(std::string(error.what()).find("ipl_json.zip"), std::string::npos) << error.what();
        }
        std::ostringstream errors;
        ToolOptions defaults;
        defaults.dataDir = folder;
        defaults.outDir = folder + "/out";
        EXPECT_EQ(runTool({"fit"}, defaults, errors), 1);
        EXPECT_NE(errors.str().find("ipl_json.zip"), std::string::npos) << errors.str();
        // The command must stop before it leaves a result folder behind.
        EXPECT_FALSE(std::filesystem::exists(folder + "/out/D202014"));
    };
    // A zip archive keeps its directory of entries at the end, so the first half has lost it.
    stopsNaming(bytes.substr(0, bytes.size() / 2), "cut in half");
    // The first match file's data begins after its local header (30 bytes
    // and its name); a byte changed there fails the file's checksum.
    std::string corrupt = bytes;
    // The archive's files are written in name order and digits sort before letters, so 1001.json
    // comes first. The offset is 30 + 9 + 40 = 79, and a XOR with a nonzero value is sure to
    // change the byte. The directory at the end stays whole, so the damage lies in the data alone.
    corrupt[30 + std::string("1001.json").size() + 40] ^= 0x55;
    stopsNaming(corrupt, "a byte of a match changed");
}

}  // namespace

namespace {

// Fills in what these tests choose by and leaves the rest at its defaults. The event name goes
// with the code, so an IPL match can be picked by either.
Match matchIn(const std::string& id, const std::string& competition, const std::string& date)
{
    Match match;
    match.id = id;
    match.competition = competition;
    match.date = date;
    match.event = competition == "IPL" ? "Indian Premier League" : "Other League";
    match.teamType = "club";
    match.matchType = "T20";
    return match;
}

// A competition's choice keeps its own matches by code or event name and
// date, reads back from its record, and gives the rest of the matches the
// pool's weight between them.
TEST(MatchChoice, KeepsItsOwnAndSharesThePoolAmongTheRest)
{
    MatchChoice choice;
    choice.competitions = {"IPL"};
    choice.from = "2015-01-01";
    choice.before = "2024-01-01";
    EXPECT_TRUE(choice.keeps(matchIn("1", "IPL", "2020-04-01")));
    EXPECT_FALSE(choice.keeps(matchIn("2", "IPL", "2014-04-01")));
    // `before` leaves out its own day.
    EXPECT_FALSE(choice.keeps(matchIn("3", "IPL", "2024-01-01")));
    EXPECT_FALSE(choice.keeps(matchIn("4", "BBL", "2020-01-01")));
    MatchChoice byEvent;
    // With no dates set, the choice has no bounds in time.
    byEvent.competitions = {"Indian Premier League"};
    EXPECT_TRUE(byEvent.keeps(matchIn("5", "IPL", "2020-04-01")));

    EXPECT_EQ(choice.describe(), "competition IPL; from 2015-01-01; before 2024-01-01");
    // The description doubles as the stored form, so its wording and `choiceDescribed` must change
    // together.
    const MatchChoice read = choiceDescribed(choice.describe());
    EXPECT_EQ(read.competitions, choice.competitions);
    EXPECT_EQ(read.from, choice.from);
    EXPECT_EQ(read.before, choice.before);
    EXPECT_EQ(MatchChoice{}.describe(), "all");
    EXPECT_FALSE(choiceDescribed("all").narrows());
    // An unknown part throws instead of being skipped, which would quietly widen the choice.
    EXPECT_THROW(choiceDescribed("colour blue"), std::runtime_error);

    MatchData data;
    data.format = Format::t20;
    // Matches 0 to 2 are BBL and match 3 is IPL, so the choice keeps one and leaves three to the
    // pool.
    for (int i = 0; i < 4; ++i) {
        data.matches.push_back(matchIn(std::to_string(10 + i), i < 3 ? "BBL" : "IPL", "2020-01-01"));
    }
    CalibrationOptions settings;
    settings.poolMatches = 30.0;
    const MatchWeight weight = choiceWeights(data, choice, settings);
    EXPECT_DOUBLE_EQ(weight(data.matches[3]), 1.0);
    EXPECT_DOUBLE_EQ(weight(data.matches[0]), 10.0);  // three others share 30
    // The weight comes back empty when nothing is narrowed, so a caller must test it before
    // calling it.
    EXPECT_FALSE(choiceWeights(data, MatchChoice{}, settings)) << "no choice: every match alike";
}

}  // namespace
