// Throughput of the case as a value: cases per second through
// karvo::computeCase alone, and through what karvo-case --lines does for
// each line (read the JSON, compute, write the JSON), over a season of
// mixed cases: uninterrupted, cut before the chase, interrupted in either
// innings, a chase decided at its last stoppage. bench/case_command.sh
// measures the command itself, and its peak memory.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "case_json.h"
#include "karvo/case.h"

namespace {

const std::vector<std::string> season = {
    R"({"format": 50, "oversEach": 50, "team1Runs": 240})",
    R"({"format": 50, "oversEach": 48, "team1Runs": 201, "team2Overs": 40})",
    R"({"format": 50, "oversEach": 50, "team1Runs": 210.5, "team1Stoppages": [{"at": {"overs": 20, "balls": 0}, "wickets": 2, "cutTo": {"overs": 45, "balls": 0}}], "team2Stoppages": [{"at": {"overs": 20, "balls": 0}, "wickets": 3, "cutTo": {"overs": 30, "balls": 0}, "penaltyRuns": 0}]})",
    R"({"format": 20, "oversEach": 20, "team1Runs": 165, "team2Stoppages": [{"at": {"overs": 12, "balls": 0}, "wickets": 4, "cutTo": {"overs": 12, "balls": 0}, "penaltyRuns": 0}], "team2Score": 95})",
    R"({"format": 20, "oversEach": 15, "team1Runs": 120, "team2Stoppages": [{"at": {"overs": 8, "balls": 0}, "wickets": 1, "cutTo": {"overs": 15, "balls": 0}, "penaltyRuns": 0}, {"at": {"overs": 10, "balls": 0}, "wickets": 3, "cutTo": {"overs": 14, "balls": 0}, "penaltyRuns": 0}]})",
};

void computeCases(benchmark::State& state)
{
    std::vector<karvo::Case> cases;
    for (const std::string& line : season) cases.push_back(caseFromJson(nlohmann::ordered_json::parse(line)));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(karvo::computeCase(cases[next]));
        next = (next + 1) % cases.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(computeCases);

// A line read strictly, computed and written, with the par tables
// (range 1) or without them (range 0, karvo-case --no-par-tables).
void jsonLines(benchmark::State& state)
{
    const bool parTables = state.range(0) != 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const karvo::Answer answer = karvo::computeCase(std::get<karvo::Case>(caseFromText(season[next])));
        benchmark::DoNotOptimize(outcomeToJson(std::get<karvo::Outcome>(answer), parTables).dump());
        next = (next + 1) % season.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(jsonLines)->ArgName("parTables")->Arg(0)->Arg(1);

}  // namespace
