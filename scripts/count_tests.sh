# Sourced by scripts/test.sh: runs ctest one kind of test at a time and counts
# what passed, failed and was skipped, with each skipped test's reason.
# After the runs: $passed, $failed, $skipped, $summary (kind and count of each
# run) and $skips (a line "  KIND NAME: reason" for each skipped test).
passed=0 failed=0 skipped=0 summary="" skips=""
# skipReason BUILD-DIR NAME: why the last ctest run of BUILD-DIR skipped NAME:
# gtest's reason (the line after its "Skipped"), else the test's last line.
skipReason() {
  awk -v name="$2" '
    /^[0-9]+\/[0-9]+ Testing: / { inside = substr($0, index($0, ": ") + 2) == name; output = 0; next }
    !inside { next }
    /^Output:$/ { output = 1; getline; next }
    /^<end of output>$/ { inside = 0; next }
    !output { next }
    after { reason = $0; after = 0 }
    /: Skipped$/ { after = 1 }
    NF { last = $0 }
    END { print (reason != "" ? reason : last) }
  ' "$1/Testing/Temporary/LastTest.log"
}

# run KIND BUILD-DIR CTEST-SELECTION...: one kind of test, counted; a skipped
# test counts as skipped, never as passed.
run() {
  local kind=$1 dir=$2 log
  shift 2
  echo "== $kind tests"
  log=$(mktemp)
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300 "$@" 2>&1 | tee "$log"
  local line total bad name names count=0
  line=$(grep -E 'tests? failed out of [0-9]+' "$log" | tail -1)
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$line")
  if [ -z "$line" ]; then total=0 bad=1; fi
  names=$(sed -nE 's/^[[:space:]]*[0-9]+ - (.*) \(Skipped\)$/\1/p' "$log")
  rm -f "$log"
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    count=$((count + 1))
    skips+="  $kind $name: $(skipReason "$dir" "$name")"$'\n'
  done <<<"$names"
  passed=$((passed + total - bad - count))
  failed=$((failed + bad))
  skipped=$((skipped + count))
  summary+="${summary:+, }$kind $total"
}
