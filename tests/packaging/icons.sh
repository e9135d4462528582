#!/usr/bin/env bash
# The icons the build writes for the hicolor theme: a PNG of the right size for every size, and
# a scalable SVG that shows the same drawing as the PNGs (both rendered at 256 pixels and
# averaged down to 32, where antialiasing differences between renderers wash out while a shape
# out of place does not).
# Usage: icons.sh ICON_DIR APP_ID
set -euo pipefail
dir=${1:?usage: $0 ICON_DIR APP_ID}/hicolor
id=${2:?usage: $0 ICON_DIR APP_ID}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for size in 16 22 24 32 48 64 128 256; do
    png=$dir/${size}x$size/apps/$id.png
    [[ $(identify -format '%wx%h' "$png" 2>/dev/null) == "${size}x$size" ]] ||
        fail "$png is not a ${size}x$size picture"
done

svg=$dir/scalable/apps/$id.svg
# The SVG is 16 units square; ImageMagick renders 16 units as 16 pixels at 96 dots per inch.
convert -background none -density 1536 "$svg" -background white -flatten -depth 8 \
    -filter box -resize 32x32 "$tmp/svg.png" || fail "$svg does not render"
convert "$dir/256x256/apps/$id.png" -background white -flatten -filter box -resize 32x32 \
    "$tmp/png.png"
rmse=$(compare -metric RMSE "$tmp/svg.png" "$tmp/png.png" null: 2>&1 | sed -E 's/.*\((.*)\)/\1/') || true
awk -v e="$rmse" 'BEGIN { exit !(e + 0 < 0.06) }' ||
    fail "the SVG and the PNG icons differ (root mean square error $rmse)"
echo "icons: every size, and the SVG matches the PNGs (error $rmse)"
