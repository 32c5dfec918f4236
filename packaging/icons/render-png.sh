#!/usr/bin/env bash
# Renders the menu sizes of the icon from its SVG. The PNGs are kept in the repository, so a build
# needs no SVG renderer; run this after changing the SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/hicolor"
id=io.github.virelon.Virelon
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "scalable/apps/$id.svg" -o "${size}x${size}/apps/$id.png"
done
