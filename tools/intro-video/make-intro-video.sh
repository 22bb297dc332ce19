#!/usr/bin/env bash
# Renders the phones' intro video from intro.svg.in into images/video/tarnwick_intro.mp4.
# Run by hand after changing the drawing (needs rsvg-convert and ffmpeg); the result is committed,
# so builds need no video encoder. 2 s at 24 frames per second, H.264 that phones play.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../images/video/tarnwick_intro.mp4
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
for i in $(seq 0 47); do
    # frames 0-17: the stylus comes down 40 px; 18-23: the ball glows; 24-47: the name fades in
    drop=$(awk -v i="$i" 'BEGIN { t = i < 18 ? i / 17 : 1; printf "%.2f", -40 * (1 - t) * (1 - t) }')
    glow=$(awk -v i="$i" 'BEGIN { g = (i >= 18 && i < 30) ? 0.5 * (1 - (i - 18) / 12) : 0; printf "%.2f", g }')
    name=$(awk -v i="$i" 'BEGIN { n = i < 24 ? 0 : (i - 24) / 16; if (n > 1) n = 1; printf "%.2f", n }')
    sed -e "s/@DROP@/$drop/" -e "s/@GLOW@/$glow/" -e "s/@NAME@/$name/" "$here/intro.svg.in" \
        | rsvg-convert -f png -o "$(printf '%s/f%03d.png' "$frames" "$i")"
done
ffmpeg -loglevel error -y -framerate 24 -i "$frames/f%03d.png" -c:v libx264 -profile:v baseline \
    -pix_fmt yuv420p -movflags +faststart -crf 28 "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
