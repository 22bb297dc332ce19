#!/usr/bin/env bash
# Installs what is missing, builds and starts tarnwick (under Xvfb when there is no display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
source "$root/scripts/xvfb.sh"
exec "$build/app/tarnwick"
