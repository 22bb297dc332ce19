#!/usr/bin/env bash
# Runs one test program in a fresh temporary data folder with a pinned locale, never the user's own.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
export XDG_RUNTIME_DIR="$tmp/runtime" TARNWICK_TEST_TMP="$tmp"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QUICK_CONTROLS_STYLE=material
# Set for the test program only: bash itself would warn where en_US is not generated.
env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en_US "$@"
