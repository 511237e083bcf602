#!/usr/bin/env bash
# The npm package karvo-case: builds it with emscripten in a folder of its
# own (npm pack included), installs the packed tarball into an empty folder
# and runs node's test runner there against karvo-case's own outputs.
#   run_npm_tests.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
mkdir -p "$work"
"$source_dir/web/tests/build_web.sh" "$source_dir" "$work" karvo_npm "The npm package"
tarball=$(ls "$work"/build-web/npm/karvo-case-*.tgz)

# An empty folder, as a project that uses the package would start, with
# npm's cache kept in it: the tarball needs nothing from the registry.
project="$work/project"
rm -rf "$project"
mkdir -p "$project"
cd "$project"
printf '{ "name": "karvo-case-consumer", "private": true, "type": "module" }\n' >package.json
npm install --offline --no-audit --no-fund --cache "$project/.npm-cache" "$tarball" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "The packed karvo-case did not install." >&2; exit 1; }
cp "$source_dir/web/tests/npm_package.test.mjs" "$project/"
KARVO_CASE_COMMAND_CASES="$source_dir/tests/case_command" node --test "$project/npm_package.test.mjs" </dev/null
