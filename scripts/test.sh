#!/usr/bin/env bash
# Installs what is missing, builds tarnwick with its tests and runs every test (QML tests under Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
source "$root/scripts/xvfb.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
