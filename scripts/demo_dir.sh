#!/usr/bin/env bash
# Prepares the one demo directory of a build for scripts/try.sh: made anew
# from the examples by kuplo_demo when it is missing or was made on another
# day, else kept as the day's earlier run of KUPLO left it. Prints the
# directory, then "made" or "kept".
# demo_dir.sh KUPLO_DEMO EXAMPLES-DIR BUILD-DIR
set -euo pipefail
maker=${1:?usage: demo_dir.sh KUPLO_DEMO EXAMPLES-DIR BUILD-DIR}
examples=${2:?usage: demo_dir.sh KUPLO_DEMO EXAMPLES-DIR BUILD-DIR}
build=${3:?usage: demo_dir.sh KUPLO_DEMO EXAMPLES-DIR BUILD-DIR}
demo="$build/demo"
stamp="$build/demo.day"
day=$(date +%F)
if [ -d "$demo" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$day" ]; then
  state=kept
else
  rm -rf "$demo" "$stamp"
  mkdir -p "$demo"
  "$maker" "$examples" "$demo" >&2
  printf '%s\n' "$day" >"$stamp"
  state=made
fi
printf '%s\n%s\n' "$demo" "$state"
