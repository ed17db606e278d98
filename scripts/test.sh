#!/usr/bin/env bash
# Installs what is missing, builds KUPLO twice and runs every test: the
# sanitizer build (clang, AddressSanitizer + UndefinedBehaviorSanitizer) runs
# the unit tests and a short run of each fuzz target, the plain build runs
# the unit, end-to-end and installation tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
KUPLO_WITH_SANITIZERS=1 bash "$top/scripts/deps.sh"

cmake -S "$top" -B "$top/build" -DKUPLO_WERROR=ON >/dev/null
cmake --build "$top/build" -j"$jobs"
cmake -S "$top" -B "$top/build-san" -DCMAKE_CXX_COMPILER=clang++ -DKUPLO_SANITIZE=ON -DKUPLO_FUZZ=ON \
  -DKUPLO_E2E=OFF -DKUPLO_WERROR=ON >/dev/null
cmake --build "$top/build-san" -j"$jobs"

echo "== sanitizer build: unit tests and fuzz targets"
ctest --test-dir "$top/build-san" --output-on-failure -j"$jobs" --timeout 300
echo "== plain build: unit, end-to-end and installation tests"
ctest --test-dir "$top/build" --output-on-failure -j"$jobs" --timeout 300
