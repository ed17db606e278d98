#!/usr/bin/env bash
# Installs what is missing, builds KUPLO and starts it on a scratch directory
# of demo data made for today from examples/ (calls up to today, many boxes,
# the billing period's history, this year's holidays).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "try.sh: KUPLO is a full-screen program; run this in a terminal." >&2
  exit 1
fi
read -r rows columns < <(stty size 2>/dev/null || echo "0 0")
if [ "$rows" -eq 0 ]; then rows=$(tput lines 2>/dev/null || echo 0); columns=$(tput cols 2>/dev/null || echo 0); fi
if [ "$rows" -lt 25 ] || [ "$columns" -lt 80 ]; then
  echo "try.sh: this terminal is $columns x $rows; KUPLO needs at least 80 x 25." >&2
  echo "Enlarge the window (drag its corner; in xterm: resize -s 25 80)," >&2
  echo "then run scripts/try.sh again." >&2
  exit 1
fi

bash "$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build" -DKUPLO_E2E=OFF >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target kuplo kuplo_demo >/dev/null
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kuplo-example-XXXXXX")
"$top/build/kuplo_demo" "$top/examples" "$scratch"
cat <<TEXT
KUPLO starts on demo data made for today in $scratch
(a scratch copy: examples/ in the repository stays as it is).
Keys: B box report (Up and Down page it), K month report, P day report, G graph,
T print menu. Quit with Q or Esc in the menu, or F10 at any time.
Press Enter to start.
TEXT
read -r _
cd "$scratch"
exec "$top/build/kuplo" "$@"
