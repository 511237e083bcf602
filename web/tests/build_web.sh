#!/usr/bin/env bash
# One target of the web build, made with emscripten in WORK_DIR/build-web, a
# folder of the test's own (a release build of the web parts alone). When
# it cannot be made, the configure and build logs are shown and WHAT is
# named as not built.
#   build_web.sh SOURCE_DIR WORK_DIR TARGET WHAT
set -euo pipefail
source_dir=$1
work=$2
target=$3
what=$4
# Debian's emscripten finds acorn for its optimizer here.
export NODE_PATH=/usr/share/nodejs

if ! emcmake cmake -S "$source_dir" -B "$work/build-web" -DCMAKE_BUILD_TYPE=Release -DKARVO_WEB=ON \
     -DKARVO_TESTS=OFF -DKARVO_BENCH=OFF -DKARVO_CALIBRATION_TOOL=OFF >"$work/configure.log" 2>&1 ||
   ! cmake --build "$work/build-web" -j2 --target "$target" >"$work/build.log" 2>&1; then
  cat "$work/configure.log" "$work/build.log" 2>/dev/null
  echo "$what did not build." >&2
  exit 1
fi
