#!/usr/bin/env bash
# Each folder of src/ includes only from its own folder and the layers below it; the folders of
# one layer (alarms and shell) stand side by side and include nothing of each other. (That the
# core library needs nothing of Qt beyond Qt Core, its link line already enforces.)
set -euo pipefail
src=${1:?usage: layers.sh SRC_DIR}
layers=(core widgets platform assistant clock "alarms shell" app)
status=0

# check_folder FOLDER ALLOWED...: reports every include of FOLDER from a folder not allowed.
check_folder()
{
    local folder=$1 allowed=" ${*:2} " file line include target
    while IFS=: read -r file line include; do
        target=${include%%/*}
        [[ $allowed == *" $target "* ]] && continue
        echo "$file:$line: $folder includes $include, which is neither below it nor its own" >&2
        status=1
    done < <(grep -rnoE '^#include "[a-z]+/[^"]+"' "$src/$folder" | sed -E 's/#include "([^"]+)"/\1/')
}

below=()
for layer in "${layers[@]}"; do
    read -r -a folders <<<"$layer"
    for folder in "${folders[@]}"; do
        check_folder "$folder" "${below[@]}" "$folder"
    done
    below+=("${folders[@]}")
done
((status == 0)) && echo "layers hold"
exit "$status"
