#!/usr/bin/env bash
# Installs what is missing, builds tarnwick with its tests and runs every test
# (each QML test under an Xvfb of its own, started by tests/run-isolated.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
