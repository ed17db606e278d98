#!/usr/bin/env bash
# A long fuzzing run: builds the fuzz targets (build-fuzz/) and runs each for
# the given seconds (default 600), all at once. Findings are written to
# build-fuzz/findings/; the grown corpus stays in build-fuzz/fuzz/corpus/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
KUPLO_WITH_SANITIZERS=1 bash "$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DKUPLO_FUZZ=ON -DKUPLO_E2E=OFF >/dev/null
cmake --build "$top/build-fuzz" -j"$(nproc)" >/dev/null
fuzz="$top/build-fuzz/fuzz"
findings="$top/build-fuzz/findings"
mkdir -p "$findings"
pids=()
for target in "$fuzz"/fuzz_*; do
  name=${target##*/fuzz_}
  mkdir -p "$fuzz/corpus/$name"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$fuzz/corpus/$name" "$fuzz/seeds/$name" >"$findings/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for log in "$findings"/*.log; do
  printf '%-16s %s\n' "$(basename "$log" .log)" "$(grep -E '^Done|ERROR' "$log" | tail -1)"
done
exit $status
