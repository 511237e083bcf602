#!/usr/bin/env bash
# The web page's first figure on a slow link, from a plain static server that
# does not compress (python3 -m http.server): a case in the address opened in
# Chromium at 1.6 Mbit/s down, 750 kbit/s up and 150 ms latency, cold (an
# empty profile each run), and again in a new tab with the network cut. The
# medians of the runs are printed; the aim is a first figure within 2.0 s.
# A benchmark, not a test: it passes whatever it measures.
#
#   bench/first_figure.sh PAGE_FOLDER [RUNS]    (PAGE_FOLDER: build-web/web)
#
# It needs node, Debian's chromium and web/node_modules (npm ci in web/).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
page=$(cd "$1" && pwd)
runs=${2:-5}
source "$source_dir/web/tests/static_server.sh"
serve_folder "$page" /dev/null
node "$source_dir/web/bench/first_figure.mjs" --url "http://127.0.0.1:$port/" --runs "$runs"
