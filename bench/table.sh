#!/bin/sh
# Builds the game and the benchmarks, then prints the benchmark table (a few minutes of play).
set -e
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || cmake --preset default
cmake --build build --target stagor benchmarks
exec build/bench_table "$@"
