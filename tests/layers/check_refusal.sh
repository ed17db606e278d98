#!/usr/bin/env bash
# The layer check refuses what it is there to refuse: in a small tree of its
# own, one include that points up is named, and one that points down is not.
set -uo pipefail
# check_refusal.sh CHECK_SCRIPT LOW HIGH LAYER...: LOW must not include HIGH
# in the layers given (lowest first, as CMake builds them).
check=${1:?usage: check_refusal.sh CHECK_SCRIPT LOW HIGH LAYER...}
low=${2:?usage: check_refusal.sh CHECK_SCRIPT LOW HIGH LAYER...}
high=${3:?usage: check_refusal.sh CHECK_SCRIPT LOW HIGH LAYER...}
shift 3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/$low" "$tree/$high"
printf '#include "%s/up.h"\n' "$high" >"$tree/$low/reaches_up.cpp"
printf '#include "%s/down.h"\n' "$low" >"$tree/$high/reaches_down.cpp"
output=$(bash "$check" "$tree" "$@")
status=$?
expected="$low/reaches_up.cpp:1: $low must not include $high (a layer above it)"
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
  echo "the layer check let an include point up, or named the wrong one (status $status):"
  echo "$output"
  exit 1
fi
echo "layers: an include that points up is refused"
