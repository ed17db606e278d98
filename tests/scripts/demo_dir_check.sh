#!/usr/bin/env bash
# scripts/try.sh's demo directory: one directory, made on a day's first run,
# kept as KUPLO left it by the day's later runs, made anew on another day;
# nothing else is left behind.
# demo_dir_check.sh SOURCE-DIR KUPLO_DEMO
set -uo pipefail
source_dir=${1:?usage: demo_dir_check.sh SOURCE-DIR KUPLO_DEMO}
maker=${2:?usage: demo_dir_check.sh SOURCE-DIR KUPLO_DEMO}
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
prepare() { bash "$source_dir/scripts/demo_dir.sh" "$maker" "$source_dir/examples" "$build"; }

first=$(prepare) || fail "the first run failed"
[ "$first" = "$build/demo"$'\n'made ] || fail "first run: $first"
for name in TELIX.USE kuplo.tar kuplo.box kuplo.ap kuplo.his kuplo.prn; do
  [ -s "$build/demo/$name" ] || fail "no $name in the demo directory"
done

echo changed >"$build/demo/kuplo.box"  # as a run of KUPLO rewrites it
second=$(prepare) || fail "the second run failed"
[ "$second" = "$build/demo"$'\n'kept ] || fail "second run the same day: $second"
[ "$(cat "$build/demo/kuplo.box")" = changed ] || fail "the day's earlier run's kuplo.box was not kept"

echo 2000-01-01 >"$build/demo.day"  # made on another day
third=$(prepare) || fail "the next day's run failed"
[ "$third" = "$build/demo"$'\n'made ] || fail "next day: $third"
[ "$(cat "$build/demo/kuplo.box")" != changed ] || fail "another day's directory was not made anew"

left=$(cd "$build" && ls -A | tr '\n' ' ')
[ "$left" = "demo demo.day " ] || fail "left behind in the build directory: $left"
[ "$status" -eq 0 ] && echo "demo directory: made, kept, made anew; nothing else left"
exit $status
