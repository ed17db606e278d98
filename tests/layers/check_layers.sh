#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own: each
# folder of src/ may include only its own folder and the folders before it in
# the order given.
set -euo pipefail
# check_layers.sh SRC_DIR LAYER... (the layers lowest first, as CMake builds them)
src=${1:?usage: check_layers.sh SRC_DIR LAYER...}
shift
layers=("$@")
[ "${#layers[@]}" -gt 0 ] || { echo "check_layers.sh: no layers given"; exit 2; }
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
rank[main]=${#layers[@]}

status=0
while IFS= read -r file; do
  relative=${file#"$src"/}
  folder=${relative%%/*}
  [ "$folder" = "$relative" ] && folder=main  # files at the top (main.cpp)
  if [ -z "${rank[$folder]+x}" ]; then
    echo "$relative: folder '$folder' has no place in the layer order"; status=1; continue
  fi
  while IFS=: read -r line target; do
    if [ -z "${rank[$target]+x}" ]; then
      echo "$relative:$line: includes from unknown folder '$target'"; status=1
    elif [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
      echo "$relative:$line: $folder must not include $target (a layer above it)"; status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$file" |
             sed -E 's/^([0-9]+):[^"]*"([a-z_]+)\/.*/\1:\2/')
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)
[ "$status" -eq 0 ] && echo "layers: every include points down"
exit "$status"
