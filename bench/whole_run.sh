#!/usr/bin/env bash
# Whole-process time of karvo50 for an uninterrupted case and for the worst
# first-innings case (32 stoppages, a projection that never settles, so 999
# derivations of the curves), each run 20 times in a scratch folder.
#   bench/whole_run.sh [build-dir]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

python3 - <<'PY'
# Straight-line bands, with the wicket values of levels 100 and 200 jumping
# from 1 to 100 so that a small score's projection swings without settling.
rows = []
for band in range(1, 7):
    for p in range(1, 101):
        w = p
        if p < 100 and band == 1: w = 1
        if p < 100 and band == 2: w = 100
        rows.append(",".join([str(p)] + [str(w)] * 10))
open("D502014", "w").write("\n".join(rows) + "\n")

lines = ["", "50", "y"]
quota = 300
for i in range(32):
    stop = 100 + 4 * i
    rescheduled = stop if i == 31 else quota - 1
    lines += [f"{stop // 6},{stop % 6}", "0", f"{rescheduled // 6},{rescheduled % 6}"]
    if i < 31: lines.append("y")
    quota = rescheduled
lines += ["12", "", "n", "n", "n"]
open("worst.in", "w").write("\n".join(lines) + "\n")
open("plain.in", "w").write("\n".join(["", "50", "n", "250", "n", "n", "n"]) + "\n")
PY

for case in plain worst; do
  start=$(date +%s%N)
  for _ in $(seq 20); do "$build/bin/karvo50" < "$case.in" > /dev/null; done
  end=$(date +%s%N)
  echo "$case: $(( (end - start) / 20000 )) microseconds a run"
done
