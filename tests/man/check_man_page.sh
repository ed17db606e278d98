#!/usr/bin/env bash
# Fails when the manual page does not render clean: any warning of mandoc's
# lint or of groff's man macros, a synopsis line holding two forms of the
# command, or parentheses that do not pair (text left over from an edit).
# check_man_page.sh PAGE
set -uo pipefail
page=${1:?usage: check_man_page.sh PAGE}
status=0
for tool in mandoc groff; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

if ! mandoc -Tlint -W warning "$page"; then
  echo "mandoc -Tlint: warnings above"
  status=1
fi
groffWarnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$groffWarnings" ]; then
  printf '%s\n' "$groffWarnings"
  echo "groff -man -ww: warnings above"
  status=1
fi

# A missing line break runs two forms of the command together on one line
# ("kuplo --help | -h | --version --report ...").
synopsis=$(mandoc -Tascii -Owidth=80 "$page" | sed 's/.\x08//g' | sed -n '/^SYNOPSIS/,/^[A-Z]/{/^ /p}')
[ -n "$synopsis" ] || { echo "no SYNOPSIS"; status=1; }
while IFS= read -r line; do
  if [ "$(grep -oE -- '--(help|report|export|holidays)\b' <<<"$line" | wc -l)" -gt 1 ]; then
    echo "SYNOPSIS runs two commands together: $line"
    status=1
  fi
done <<<"$synopsis"
rendered=$(mandoc -Tascii "$page" | sed 's/.\x08//g')
opening=$(tr -cd '(' <<<"$rendered" | wc -c)
closing=$(tr -cd ')' <<<"$rendered" | wc -c)
if [ "$opening" -ne "$closing" ]; then
  echo "$opening opening and $closing closing parentheses: a sentence was cut or left over"
  status=1
fi
exit $status
