#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the game (see README.md).
set -euo pipefail
cd "$(dirname "$0")"
tools/install_packages.sh
[[ -f build/build.ninja ]] || cmake --preset default >/dev/null
cmake --build build --target stagor
exec build/stagor "$@"
