#!/usr/bin/env bash
# Makes the README's pictures from the real window: home, a form and a cycle page at 360 x 640,
# written to docs/ as optimised PNGs. Builds first; starts Xvfb when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
command -v optipng >/dev/null || { apt-get update -qq && apt-get install -y -qq --no-install-recommends optipng; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export TARNWICK_PRIVATE_DISPLAY=1 QT_QPA_PLATFORM=xcb
"$root/tests/run-isolated.sh" env XDG_DATA_HOME="$out" \
    "$build/tests/qml/tst_qml" -input "$root/tools/screenshots/shots.qml"
mkdir -p "$root/docs"
for name in home form cycle; do
    optipng -quiet -o5 -strip all "$out/$name.png"
    cp "$out/$name.png" "$root/docs/$name.png"
done
ls -l "$root/docs"
