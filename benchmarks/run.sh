#!/usr/bin/env bash
# Builds tarnwick and runs the start-up and page-push benchmarks (under Xvfb when there is no
# display). Options (--runs N) go to both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
source "$root/scripts/xvfb.sh"
"$build/benchmarks/startup_benchmark" "$@"
"$build/benchmarks/page_push_benchmark" "$@"
