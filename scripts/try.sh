#!/usr/bin/env bash
# Installs what is missing, builds KUPLO and starts it on the demo directory
# build/demo: demo data made for today from examples/ (calls up to today,
# many boxes, the billing period's history, this year's holidays), made anew
# on the first run of a day and reused by the day's later runs.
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
prepared=$(bash "$top/scripts/demo_dir.sh" "$top/build/kuplo_demo" "$top/examples" "$top/build")
demo=${prepared%%$'\n'*}
if [ "${prepared##*$'\n'}" = made ]; then
  told="made for today from examples/ (which stays as it is)"
else
  told="as today's earlier run left it (rm -r build/demo starts it afresh)"
fi
cat <<TEXT
KUPLO starts on the demo data in $demo,
$told.
This one directory is reused all day and made anew on the next day's first run.
Keys: B box report (Up and Down page it), K month report, P day report, G graph,
T print menu. Quit with Q or Esc in the menu, or F10 at any time.
Press Enter to start.
TEXT
read -r _
cd "$demo"
exec "$top/build/kuplo" "$@"
