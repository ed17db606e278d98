#!/usr/bin/env bash
# Every source file of src/ passes .clang-tidy's checks, read with the build's
# own compile commands. check_tidy.sh SOURCE-DIR BUILD-DIR
set -euo pipefail
src=${1:?usage: check_tidy.sh SOURCE-DIR BUILD-DIR}
build=${2:?usage: check_tidy.sh SOURCE-DIR BUILD-DIR}
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
[ -n "$runner" ] || { echo "tidy: run-clang-tidy is missing (scripts/deps.sh installs clang-tidy)"; exit 1; }
[ -f "$build/compile_commands.json" ] || { echo "tidy: $build/compile_commands.json is missing"; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
"$runner" -p "$build" -quiet -j "$(nproc)" "$src/src/" >"$out" 2>/dev/null || status=$?
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$out" | grep -E ': (warning|error): ' | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "tidy: $(wc -l <<<"$findings") findings"
  exit 1
fi
# A clang-tidy that could not run, or no file of src/ among the compile commands, says nothing either.
if [ "$status" -ne 0 ] || ! grep -q -- "-p=$build" "$out"; then
  cat "$out"
  echo "tidy: run-clang-tidy failed (status $status) or checked no file of src/"
  exit 1
fi
echo "tidy: every file of src/ is clean"
