#!/usr/bin/env bash
# karvo-case itself: cases per CPU second through --lines over a season of
# 10,000 mixed cases, with and without the par tables (--no-par-tables), and
# the peak memory of the command on the largest case it takes (1 MiB, many
# stoppages in the chase), on a line of 100 MB and on a single case of
# 100 MB, both refused as larger than a case may be.
#   bench/case_command.sh [build-dir]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
python3 - "$build/bin/karvo-case" <<'PY'
import json, subprocess, sys, tempfile
command = sys.argv[1]
season = [
    {"format": 50, "oversEach": 50, "team1Runs": 240},
    {"format": 50, "oversEach": 48, "team1Runs": 201, "team2Overs": 40},
    {"format": 50, "oversEach": 50, "team1Runs": 210.5,
     "team1Stoppages": [{"at": {"overs": 20, "balls": 0}, "wickets": 2, "cutTo": {"overs": 45, "balls": 0}}],
     "team2Stoppages": [{"at": {"overs": 20, "balls": 0}, "wickets": 3, "cutTo": {"overs": 30, "balls": 0},
                         "penaltyRuns": 0}]},
    {"format": 20, "oversEach": 20, "team1Runs": 165,
     "team2Stoppages": [{"at": {"overs": 12, "balls": 0}, "wickets": 4, "cutTo": {"overs": 12, "balls": 0},
                         "penaltyRuns": 0}], "team2Score": 95},
    {"format": 20, "oversEach": 15, "team1Runs": 120,
     "team2Stoppages": [{"at": {"overs": 8, "balls": 0}, "wickets": 1, "cutTo": {"overs": 15, "balls": 0},
                         "penaltyRuns": 0},
                        {"at": {"overs": 10, "balls": 0}, "wickets": 3, "cutTo": {"overs": 14, "balls": 0},
                         "penaltyRuns": 0}]},
]
count = 10000

def run(options, data):
    """CPU seconds and peak memory (MB) of one run of the command, measured by
    /usr/bin/time, whose own small process is the one the command is forked
    from."""
    with tempfile.TemporaryDirectory() as folder:
        source_path, measure_path = f"{folder}/input", f"{folder}/measured"
        with open(source_path, "wb") as source:
            source.write(data)
        with open(source_path, "rb") as source:
            done = subprocess.run(["/usr/bin/time", "-f", "%U %S %M", "-o", measure_path, command, *options],
                                  stdin=source, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        user, system, peak = open(measure_path).read().split()[-3:]
    assert done.returncode in (0, 1, 2), done.returncode
    return float(user) + float(system), int(peak) / 1024

lines = "".join(json.dumps(season[i % len(season)]) + "\n" for i in range(count)).encode()
for options, name in ((["--lines", "--no-par-tables"], "without par tables"), (["--lines"], "with par tables")):
    cpu, _ = run(options, lines)
    print(f"karvo-case --lines, {name}: {count / cpu:,.0f} cases per CPU second")

# The largest case taken: a chase stopped again and again without rescheduling.
stop = {"at": {"overs": 1, "balls": 0}, "wickets": 0, "cutTo": {"overs": 50, "balls": 0}, "penaltyRuns": 0}
large = {"format": 50, "oversEach": 50, "team1Runs": 240, "team2Stoppages": [stop]}
while len(json.dumps(large)) < (1 << 20) - 200:
    large["team2Stoppages"].append(stop)
_, peak = run([], json.dumps(large).encode())
print(f"peak memory, a case of 1 MiB ({len(large['team2Stoppages'])} stoppages): {peak:.1f} MB")
_, peak = run([], json.dumps(season[0]).encode())
print(f"peak memory, a small case: {peak:.1f} MB")
huge = b'{"format": 50, "oversEach": 50, "team1Runs": 240, "pad": "' + b"x" * (100 << 20) + b'"}\n'
_, peak = run(["--lines"], huge)
print(f"peak memory, --lines with a line of 100 MB: {peak:.1f} MB")
_, peak = run([], huge)
print(f"peak memory, one case of 100 MB: {peak:.1f} MB")
PY
