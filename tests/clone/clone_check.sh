#!/usr/bin/env bash
# The committed tree stands on its own: a clone of HEAD in an empty directory,
# with nothing beside it, configures, builds and passes its unit tests.
# clone_check.sh SOURCE-DIR
set -euo pipefail
src=$1
head=$(git -C "$src" rev-parse HEAD 2>/dev/null) || { echo "clone: $src is not a git checkout"; exit 77; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/kuplo-clone-XXXXXX")
trap 'rm -rf "$dir"' EXIT
git clone -q --no-checkout "$src" "$dir/kuplo"
git -C "$dir/kuplo" checkout -q --detach "$head"
cmake -S "$dir/kuplo" -B "$dir/kuplo/build" -DKUPLO_E2E=OFF -DKUPLO_FUZZ=OFF -DKUPLO_SANITIZE=OFF >/dev/null
cmake --build "$dir/kuplo/build" -j8 --target kuplo_tests >/dev/null
"$dir/kuplo/build/kuplo_tests" --gtest_brief=1
