#!/usr/bin/env bash
# scripts/test.sh's counting over a small ctest project of its own: a test
# that passes, one that fails, one skipped as gtest skips (its reason on the
# line after "Skipped") and one skipped by its exit status. A skipped test
# counts as skipped, never as passed, and is listed with its reason.
# count_tests_check.sh SOURCE-DIR
set -uo pipefail
source_dir=${1:?usage: count_tests_check.sh SOURCE-DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(counted NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "exit 0")
add_test(NAME fails COMMAND sh -c "exit 1")
add_test(NAME Suite.GtestSkip COMMAND sh -c
  "echo '[ RUN      ] Suite.GtestSkip'; echo 'x_test.cpp:12: Skipped'; echo 'root reads files of mode 000'; echo '[  SKIPPED ] Suite.GtestSkip (0 ms)'")
set_tests_properties(Suite.GtestSkip PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME code_skip COMMAND sh -c "echo 'building first'; echo 'clone: not a git checkout'; exit 77")
set_tests_properties(code_skip PROPERTIES SKIP_RETURN_CODE 77)
CMAKE
cmake -S "$work" -B "$work/build" >/dev/null || exit 1

jobs=2
# shellcheck source=../../scripts/count_tests.sh
. "$source_dir/scripts/count_tests.sh"
run demo "$work/build" >"$work/out" 2>&1

status=0
fail() {
  echo "FAIL: $*"
  status=1
}
[ "$passed $failed $skipped" = "1 1 2" ] || fail "counted $passed passed, $failed failed, $skipped skipped"
[ "$summary" = "demo 4" ] || fail "summary: $summary"
expected="  demo Suite.GtestSkip: root reads files of mode 000
  demo code_skip: clone: not a git checkout
"
[ "$skips" = "$expected" ] || fail "skipped tests listed as:
$skips"
[ "$status" -eq 0 ] && echo "1 passed, 1 failed, 2 skipped, each with its reason"
exit $status
