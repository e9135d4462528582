#!/usr/bin/env bash
# Each folder of src/ includes only from its own folder and the layers below it. (That the core
# library needs nothing of Qt beyond Qt Core, its link line already enforces.)
set -euo pipefail
src=${1:?usage: layers.sh SRC_DIR}
layers=(core widgets platform assistant clock alarms shell app)
status=0
for ((i = 0; i < ${#layers[@]}; i++)); do
    folder=${layers[i]}
    allowed="${layers[*]:0:i+1}"
    while IFS=: read -r file line include; do
        target=${include%%/*}
        [[ " $allowed " == *" $target "* ]] && continue
        echo "$file:$line: $folder includes $include from a layer above it" >&2
        status=1
    done < <(grep -rnoE '^#include "[a-z]+/[^"]+"' "$src/$folder" | sed -E 's/#include "([^"]+)"/\1/')
done
((status == 0)) && echo "layers hold"
exit "$status"
