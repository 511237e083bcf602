#!/usr/bin/env bash
# Peak memory of karvo50 reading one line of 256 MB at the wait for Enter
# and then a whole case, against the same case without the line. Reading
# line by line in full, the peak would grow with the line; read a
# character at a time and dropped, it stays where it was.
#   bench/huge_input.sh [build-dir]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$build/bin/D502014" "$scratch/"
cd "$scratch"

python3 - "$build/bin/karvo50" <<'PY'
import resource, subprocess, sys
program = sys.argv[1]
case = b"\n50\nn\n250\nn\nn\nn\n"

def peak(huge):
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    chunk = b"x" * (1 << 20)
    for _ in range(huge):
        child.stdin.write(chunk)
    child.stdin.write(case)
    child.stdin.close()
    child.wait()
    assert child.returncode == 0, child.returncode
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss

plain = peak(0)
huge = peak(256)
print(f"peak memory, a whole case: {plain // 1024} MB")
print(f"peak memory, the same after a line of 256 MB: {huge // 1024} MB")
PY
