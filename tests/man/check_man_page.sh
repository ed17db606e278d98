#!/usr/bin/env bash
# Fails when a manual page does not render clean: any warning of mandoc's
# lint or of groff's man macros (read through preconv, as man reads a page,
# so that a page in UTF-8 with its coding line is read as UTF-8), a synopsis
# line holding two forms of the command, or parentheses that do not pair (text
# left over from an edit). Every page after the first is a translation of the
# first and fails when it has another number of sections or lacks, adds or
# reorders an entry of the first's tagged lists (options, variables, files,
# examples), the tag as the English page writes it.
# check_man_page.sh PAGE [TRANSLATION...]
set -uo pipefail
# The pages' UTF-8, read as characters by sed, awk and grep.
export LC_ALL=C.UTF-8
[ $# -ge 1 ] || { echo "usage: check_man_page.sh PAGE [TRANSLATION...]"; exit 2; }
status=0
for tool in mandoc groff preconv; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

# The tag of every .TP entry: the words of a .B or .I line, the first argument
# of a line of alternating fonts (the rest may be translated).
tags() {
  awk '
    after { after = 0
      line = $0; macro = $1; sub(/^[^ ]+ +/, "", line)
      if (macro == ".B" || macro == ".I") { print line; next }
      if (line ~ /^"/) { sub(/^"/, "", line); sub(/".*/, "", line) } else sub(/ .*/, "", line)
      print line; next }
    /^\.TP/ { after = 1 }' "$1"
}
sections() { grep -c '^\.SH' "$1"; }

check() {
  local page=$1 failed=0
  if ! mandoc -Tlint -W warning "$page"; then
    echo "$page: mandoc -Tlint: warnings above"
    failed=1
  fi
  local groffWarnings
  groffWarnings=$(groff -k -man -ww -z "$page" 2>&1)
  if [ -n "$groffWarnings" ]; then
    printf '%s\n' "$groffWarnings"
    echo "$page: groff -k -man -ww: warnings above"
    failed=1
  fi

  # A missing line break runs two forms of the command together on one line
  # ("kuplo --help | -h | --version --report ..."). The synopsis is the second
  # section, whatever the page's language calls it.
  local heading synopsis line
  heading=$(grep '^\.SH' "$page" | sed -n '2{s/^\.SH *//;s/"//g;p}')
  synopsis=$(mandoc -Tutf8 -Owidth=80 "$page" | sed 's/.\x08//g' |
    awk -v h="$heading" '$0 == h { on = 1; next } on && /^[^ ]/ { exit } on && /^ / { print }')
  if [ -z "$synopsis" ]; then
    echo "$page: no synopsis under \"$heading\""
    failed=1
  fi
  while IFS= read -r line; do
    if [ "$(grep -oE -- '--(help|report|export|holidays)\b' <<<"$line" | wc -l)" -gt 1 ]; then
      echo "$page: the synopsis runs two commands together: $line"
      failed=1
    fi
  done <<<"$synopsis"
  local rendered opening closing
  rendered=$(mandoc -Tutf8 "$page" | sed 's/.\x08//g')
  opening=$(tr -cd '(' <<<"$rendered" | wc -c)
  closing=$(tr -cd ')' <<<"$rendered" | wc -c)
  if [ "$opening" -ne "$closing" ]; then
    echo "$page: $opening opening and $closing closing parentheses: a sentence was cut or left over"
    failed=1
  fi
  return $failed
}

original=$1
check "$original" || status=1
shift
for translation in "$@"; do
  check "$translation" || status=1
  if [ "$(sections "$translation")" -ne "$(sections "$original")" ]; then
    echo "$translation: $(sections "$translation") sections, $original has $(sections "$original")"
    status=1
  fi
  if ! diff -u --label "$original" --label "$translation" <(tags "$original") <(tags "$translation"); then
    echo "$translation: its tagged entries are not those of $original (diff above)"
    status=1
  fi
done
exit $status
