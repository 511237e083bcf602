#!/usr/bin/env bash
# The browser tests: builds the page with emscripten in a folder of its own,
# serves it on a free local port and runs the Chromium tests against
# karvo-case of the normal build (whose lines and files are the console
# programs' own).
#   run_browser_tests.sh SOURCE_DIR BIN_DIR WORK_DIR
set -euo pipefail
source_dir=$1
bin_dir=$2
work=$3
mkdir -p "$work/tmp"
# Chromium's and Playwright's scratch files stay in the build tree.
export TMPDIR="$work/tmp"

"$source_dir/web/tests/build_web.sh" "$source_dir" "$work" karvo_page "The web page"

# The next build of the same page, for the update check: another version,
# so other files and a service worker with a cache of its own.
page="$work/build-web/web"
next="$work/web-next"
rm -rf "$next"
cp -r "$page" "$next"
sed -i "s/pageVersion = '\([^']*\)'/pageVersion = '\1-next'/" "$next/version.js"
cached=$(grep '^const pageFiles' "$page/sw.js" | grep -o "'[^']*'" | tr -d "'" | grep -v '^\./$' | paste -sd ',')
cmake -DFOLDER="$next" -DTEMPLATE="$source_dir/web/page/sw.js.in" "-DFILES=$cached" \
  -P "$source_dir/web/stamp_service_worker.cmake"

# The same next build with a worker that never takes over when asked.
stuck="$work/web-stuck"
rm -rf "$stuck"
cp -r "$next" "$stuck"
sed -i "s/self\.skipWaiting()/void 'kept waiting'/" "$stuck/sw.js"
grep -q "kept waiting" "$stuck/sw.js"

source "$source_dir/web/tests/static_server.sh"
serve_folder "$work/build-web/web" "$work/server.log"

# Chromium keeps its settings and caches under the home folder: one here.
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
  node "$source_dir/web/tests/browser_test.mjs" --url "http://127.0.0.1:$port/" --bin "$bin_dir" \
  --work "$work" --page "$page" --next "$next" --stuck "$stuck" </dev/null
