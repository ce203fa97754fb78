#!/usr/bin/env bash
# Builds everything and runs all tests. With --sanitize, also under the address and undefined-behaviour
# sanitizers: every test but the long play-throughs (label "long"), which the default build has run.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_packages.sh
jobs=$(nproc)
[[ -f build/build.ninja ]] || cmake --preset default >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
if [[ "${1:-}" == "--sanitize" ]]; then
  [[ -f build-sanitize/build.ninja ]] || cmake --preset sanitize >/dev/null
  cmake --build build-sanitize -j "$jobs" --target stagor_tests stagor
  # Leaks inside the graphics and window libraries are theirs, not ours.
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1"
  (cd build-sanitize && ctest --output-on-failure -j "$jobs" --label-exclude long)
fi
