#pragma once
// Small Cricsheet match files and downloads made in the test, in the shape
// Cricsheet publishes them: a match file is JSON with meta, info and
// innings; a download is a zip archive of match files at the top with a
// README.txt beside them.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <zip.h>

// One over written as tokens: "0".."6" runs off the bat, "wd" and "nb" a
// one-run wide or no-ball, "W" a batter caught, "RH" a batter retiring hurt.
inline nlohmann::json fixtureOver(int number, const std::string& balls)
{
    nlohmann::json deliveries = nlohmann::json::array();
    std::size_t at = 0;
    while (at < balls.size()) {
        const std::size_t end = std::min(balls.find(' ', at), balls.size());
        const std::string token = balls.substr(at, end - at);
        at = end + 1;
        if (token.empty()) {
            continue;
        }
        nlohmann::json d{{"batter", "A"}, {"non_striker", "B"}, {"bowler", "X"}};
        d["runs"] = {{"batter", 0}, {"extras", 0}, {"total", 0}};
        if (token == "wd" || token == "nb") {
            d["extras"] = {{token == "wd" ? "wides" : "noballs", 1}};
            d["runs"] = {{"batter", 0}, {"extras", 1}, {"total", 1}};
        } else if (token == "W") {
            d["wickets"] = {{{"kind", "caught"}, {"player_out", "A"}}};
        } else if (token == "RH") {
            d["batter"] = "R";
            d["wickets"] = {{{"kind", "retired hurt"}, {"player_out", "R"}}};
        } else {
            const int runs = std::stoi(token);
            d["runs"] = {{"batter", runs}, {"extras", 0}, {"total", runs}};
        }
        deliveries.push_back(d);
    }
    return {{"over", number}, {"deliveries", deliveries}};
}

// An innings of `overs` overs each played as `balls`.
inline nlohmann::json fixtureInnings(const std::string& team, int overs, const std::string& balls)
{
    nlohmann::json innings{{"team", team}, {"overs", nlohmann::json::array()}};
    for (int over = 0; over < overs; ++over) {
        innings["overs"].push_back(fixtureOver(over, balls));
    }
    return innings;
}

// A whole 20-over match: team T1 makes 120 in singles, T2 chases 121 and
// makes it with fours in the 6th over.
inline nlohmann::json fixtureMatch(const std::string& date, const std::string& matchType = "T20")
{
    nlohmann::json chase = fixtureInnings("T2", 5, "4 4 4 4 4 4");
    chase["overs"].push_back(fixtureOver(5, "4"));
    chase["target"] = {{"overs", 20}, {"runs", 121}};
    return {{"meta", {{"data_version", "1.1.0"}, {"created", "2024-01-01"}, {"revision", 1}}},
            {"info",
             {{"balls_per_over", 6},
              {"dates", {date}},
              {"gender", "male"},
              {"match_type", matchType},
              {"overs", 20},
              {"team_type", "club"},
              {"teams", {"T1", "T2"}},
              {"venue", "Ground"},
              {"event", {{"name", "Some League"}}},
              {"outcome", {{"winner", "T2"}, {"by", {{"wickets", 10}}}}}}},
            {"innings", {fixtureInnings("T1", 20, "1 1 1 1 1 1"), chase}}};
}

// Writes a zip archive of `files` (name -> bytes) at `path`.
inline void writeFixtureArchive(const std::string& path, const std::map<std::string, std::string>& files)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        throw std::runtime_error("cannot make " + path);
    }
    for (const auto& [name, bytes] : files) {
        // libzip reads the buffer when the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to " + path);
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path);
    }
}
