#!/usr/bin/env bash
# Runs one test program in a fresh temporary data folder with a pinned locale, never the user's own.
# With TARNWICK_PRIVATE_DISPLAY=1 it also gets an X server of its own (Xvfb, Mesa llvmpipe OpenGL),
# so windows of tests running in parallel never take focus or input from each other.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-test.XXXXXX")
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
export XDG_RUNTIME_DIR="$tmp/runtime" TARNWICK_TEST_TMP="$tmp"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QUICK_CONTROLS_STYLE=material

if [ "${TARNWICK_PRIVATE_DISPLAY:-}" = 1 ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
    if ! [ -s "$tmp/display" ]; then
        echo "run-isolated: Xvfb did not start"; cat "$tmp/xvfb.log"; exit 1
    fi
    # LP_NUM_THREADS=0 keeps llvmpipe drawing on the test's own thread, so that no rasteriser thread
    # can signal a fence the test has freed (a hung test or a corrupted heap).
    export DISPLAY=":$(head -n1 "$tmp/display")" LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=0
fi

# Set for the test program only: bash itself would warn where en_US is not generated.
env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en_US "$@"
