#!/usr/bin/env bash
# Installs what is missing, builds KUPLO three times and runs every test: the
# sanitizer build (clang, AddressSanitizer + UndefinedBehaviorSanitizer) runs
# the unit tests and a short run of each fuzz target, the usual build runs
# the unit, end-to-end and installation tests, the KUPLO_PLAIN build (only
# the plain versions of the log reader's fast paths) runs the unit tests once
# more, and a bare clone of the committed tree builds and passes its unit
# tests. The checks of the source itself (format, layers) run once, with the
# usual build's unit tests. The build directories are this script's own and
# every option is set here, so whatever another build left behind changes nothing.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
KUPLO_WITH_SANITIZERS=1 bash "$top/scripts/deps.sh" || exit 1
usual="$top/build-test"
san="$top/build-test-san"
plain="$top/build-test-plain"

set -e
cmake -S "$top" -B "$usual" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUPLO_E2E=ON -DKUPLO_SANITIZE=OFF \
  -DKUPLO_FUZZ=OFF -DKUPLO_BENCH=OFF -DKUPLO_PLAIN=OFF -DKUPLO_WERROR=ON >/dev/null
cmake --build "$usual" -j"$jobs"
cmake -S "$top" -B "$san" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKUPLO_SANITIZE=ON \
  -DKUPLO_FUZZ=ON -DKUPLO_E2E=OFF -DKUPLO_BENCH=OFF -DKUPLO_PLAIN=OFF -DKUPLO_WERROR=ON >/dev/null
cmake --build "$san" -j"$jobs"
cmake -S "$top" -B "$plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUPLO_E2E=OFF -DKUPLO_SANITIZE=OFF \
  -DKUPLO_FUZZ=OFF -DKUPLO_BENCH=OFF -DKUPLO_PLAIN=ON -DKUPLO_WERROR=ON >/dev/null
cmake --build "$plain" -j"$jobs" --target kuplo_tests
set +e

# shellcheck source=count_tests.sh
. "$top/scripts/count_tests.sh"

run sanitizer "$san" -LE 'fuzz|clone|source' -E '^install$'
run fuzz "$san" -L fuzz
run unit "$usual" -LE 'e2e|clone' -E '^install$'
run plain "$plain" -LE 'e2e|clone|source' -E '^install$'
run e2e "$usual" -L e2e
run install "$usual" -R '^install$'
run clone "$usual" -L clone

if [ "$skipped" -gt 0 ]; then
  echo "skipped:"
  printf '%s' "$skips"
fi
echo "tests run: $summary"
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
