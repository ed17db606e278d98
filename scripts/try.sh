#!/usr/bin/env bash
# Installs what is missing, builds KUPLO and starts it on a scratch copy of the example data.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build" -DKUPLO_E2E=OFF >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target kuplo >/dev/null
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kuplo-example-XXXXXX")
cp "$top"/examples/* "$scratch"/
echo "Example data copied to $scratch"
cd "$scratch"
exec "$top/build/kuplo" "$@"
