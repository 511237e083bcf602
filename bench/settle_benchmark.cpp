// How long team-1's target takes in the worst case the dialogue allows: 32
// stoppages and a projection that never settles, so the curves are derived
// 999 times. Run: build/bin/karvo_bench
#include <benchmark/benchmark.h>

#include "curves/cometd.h"
#include "first_innings/first_innings_target.h"
#include "support/swinging_table.h"

namespace {

// 32 stoppages, one every 4 balls from the 100th, each taking one ball off
// the quota; the last ends the innings.
Team1Stoppages thirtyTwoStoppages()
{
    Team1Stoppages stoppages;
    std::int32_t quota = 300;
    for (int i = 0; i < maxTeam1Stoppages; ++i) {
        const std::int32_t stopBalls = 100 + 4 * i;
        const std::int32_t rescheduled = i + 1 == maxTeam1Stoppages ? stopBalls : quota - 1;
        stoppages.records[static_cast<std::size_t>(i)] = recordStoppage(stopBalls, quota, 0, rescheduled);
        quota = rescheduled;
    }
    stoppages.count = maxTeam1Stoppages;
    return stoppages;
}

void BM_SettleWorstCase(benchmark::State& state)
{
    const CalibrationTable table = swingingTable();
    const Team1Stoppages stoppages = thirtyTwoStoppages();
    for (auto _ : state) {
        ScoringCurves curves;
        cometd(300.0f, 300, table, curves);
        benchmark::DoNotOptimize(settleFirstInningsTarget(12.0f, stoppages, 300, table, curves));
    }
}
BENCHMARK(BM_SettleWorstCase)->Unit(benchmark::kMillisecond);

void BM_OneDerivation(benchmark::State& state)
{
    const CalibrationTable table = swingingTable();
    ScoringCurves curves;
    const float score = 250.0f;
    const std::int32_t balls = 300;
    for (auto _ : state) {
        cometd(score, balls, table, curves);
        benchmark::DoNotOptimize(curves);
    }
}
BENCHMARK(BM_OneDerivation)->Unit(benchmark::kMicrosecond);

void BM_EvaluateThirtyTwoStoppages(benchmark::State& state)
{
    const CalibrationTable table = swingingTable();
    const Team1Stoppages stoppages = thirtyTwoStoppages();
    ScoringCurves curves;
    cometd(300.0f, 300, table, curves);
    for (auto _ : state) benchmark::DoNotOptimize(evaluateStoppages(curves, stoppages, 300, 12.0f));
}
BENCHMARK(BM_EvaluateThirtyTwoStoppages)->Unit(benchmark::kMicrosecond);

}  // namespace
