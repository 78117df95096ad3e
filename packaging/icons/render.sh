#!/usr/bin/env bash
# Renders the PNG icons from the SVG. Run by hand after changing the SVG and commit the
# results: the build only copies them. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
name=io.github.stempuhr.stempuhr
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$name.svg" -o "${size}x${size}/$name.png"
done
