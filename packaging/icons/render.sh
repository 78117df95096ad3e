#!/usr/bin/env bash
# Renders the PNG icons from the SVG, and the window icon's sizes also as raw RGBA pixels, which
# the program takes without decoding at start-up. Run by hand after changing the SVG and commit
# the results: the build only copies them. Needs rsvg-convert (Debian: librsvg2-bin) and
# ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"
name=io.github.stempuhr.stempuhr
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$name.svg" -o "${size}x${size}/$name.png"
done
for size in 16 24 32 48 64; do
    convert "${size}x${size}/$name.png" -depth 8 "rgba:${size}x${size}/$name.rgba"
done
