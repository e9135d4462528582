#!/usr/bin/env bash
# Every translation is complete and current: each text marked in src/ has a finished translation
# in every translations/*.ts, and no .ts keeps a text the sources no longer have (a copy brought
# up to date by scripts/update-translations equals the file).
set -euo pipefail
root=${1:?usage: translations.sh SOURCE_ROOT}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
shopt -s nullglob
files=("$root"/translations/*.ts)
if ((${#files[@]} == 0)); then
    echo "no translations in $root/translations" >&2
    exit 1
fi
for ts in "${files[@]}"; do
    name=$(basename "$ts")
    cp "$ts" "$tmp/$name"
    "$root/scripts/update-translations" "$tmp/$name"
    if ! diff -u "$ts" "$tmp/$name" >&2; then
        echo "$name: not up to date with the texts of src/; run scripts/update-translations" >&2
        status=1
    fi
    if grep -nE 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>|<numerusform></numerusform>' \
        "$tmp/$name" >&2; then
        echo "$name: the lines above are not translated" >&2
        status=1
    fi
done
exit $status
