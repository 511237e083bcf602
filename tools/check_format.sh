#!/usr/bin/env bash
# Every C++ source and header of the repository as .clang-format lays it out;
# names each file that is not and fails. (Templates such as *.cpp.in are
# left alone: they are not C++ until the build fills them in.)
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
