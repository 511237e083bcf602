#!/usr/bin/env bash
# Time and peak memory of the calibration tool's reader on Cricsheet's
# downloads: the smallest archive, then more and more of them, up to all
# (by default the 14 downloads of the development matches). Each run is a
# process of its own; its peak memory should stay flat while the matches
# grow, as only one match file is in memory at a time beside a small index.
#   bench/cricsheet_reader.sh [build-dir] [folder of downloads]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
downloads=${2:-$here/../../shared/data/cricsheet}
reader="$build/bin/karvo_read_downloads"
[ -x "$reader" ] || { echo "build karvo_read_downloads first (cmake --build $build --target karvo_read_downloads)" >&2; exit 1; }
mapfile -t archives < <(ls -S -r "$downloads"/*.zip)
for count in 1 2 4 8 "${#archives[@]}"; do
  [ "$count" -le "${#archives[@]}" ] || continue
  "$reader" "${archives[@]:0:$count}"
done
