#!/usr/bin/env bash
# Runs each libFuzzer target for a given time on its seed corpus.
#
#   tools/fuzz.sh <seconds-per-target> [target ...]
#
# Targets (default: all): number_entry, calibration, dialogue_odi,
# dialogue_t20, calibrated_dialogue, case_json (karvo-case's JSON reader and
# outcome writer). Builds them with clang in build-fuzz
# (KARVO_FUZZ=ON, or the folder in KARVO_FUZZ_BUILD). The seeds in tests/fuzz/corpus/<target> are
# only read; inputs the fuzzer finds interesting go to
# <build>/fuzz/corpus/<target>, and a crash, hang or broken expectation to
# <build>/fuzz/artifacts/<target>/. Each such input belongs in
# tests/fuzz/corpus/<target>/ (replayed by CTest) with a test of its own
# before the fault is fixed. KARVO_FUZZ_JOBS=2 runs two targets at a time.
# Exits non-zero when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: tools/fuzz.sh <seconds-per-target> [target ...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number_entry calibration dialogue_odi dialogue_t20 calibrated_dialogue case_json)
build=${KARVO_FUZZ_BUILD:-build-fuzz}
jobs=${KARVO_FUZZ_JOBS:-1}

mkdir -p "$build"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER="${KARVO_FUZZ_CXX:-clang++}" -DKARVO_FUZZ=ON -DKARVO_TESTS=OFF \
  >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j2 --target $(printf 'fuzz_%s ' "${targets[@]}") || exit 1

run_target() {
  local target=$1
  local corpus="$build/fuzz/corpus/$target" artifacts="$build/fuzz/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "tests/fuzz/corpus/$target" >"$build/fuzz/$target.log" 2>&1
  local status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz/$target.log" | tail -1)
  if [ $status -eq 0 ]; then
    echo "fuzz $target: ${runs:-?} executions in ${seconds}s, nothing found"
  else
    echo "fuzz $target: FOUND A FAULT after ${runs:-?} executions (status $status); log $build/fuzz/$target.log:"
    grep -E 'ERROR|fuzz check failed|runtime error|Test unit written|SUMMARY|deadly signal|timeout' \
      "$build/fuzz/$target.log" | head -20
  fi
  return $status
}

failed=0
pids=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
