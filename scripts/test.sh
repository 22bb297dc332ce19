#!/usr/bin/env bash
# Installs what is missing, builds tarnwick with its tests and runs every test
# (each QML test under an Xvfb of its own, started by tests/run-isolated.sh), side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
cd "$build"
# Twice as many tests as cores: a page test spends most of its time waiting for page moves and
# panes sliding open, so the cores stay busy only with two at a time each.
ctest --output-on-failure --parallel "$(( 2 * $(nproc) ))" "$@"
