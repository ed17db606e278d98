#!/usr/bin/env bash
# Writes the catalog template of KUPLO's texts, collected from the sources by
# xgettext, to the file given (po/kuplo.pot by default), and brings every
# catalog po/*.po up to it with msgmerge. --check: writes nothing, and fails
# when po/kuplo.pot is not what the sources give.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
check=0
[ "${1:-}" = --check ] && { check=1; shift; }
comment='"fits the cells of the Finnish text"'
collect() {
  find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --from-code=UTF-8 --language=C++ --add-location=file --sort-by-file \
      --package-name=kuplo --msgid-bugs-address=kuplo@example.fi --copyright-holder="the KUPLO developers" \
      --add-comments=TRANSLATORS: --keyword= --keyword="_:1,$comment" --keyword=L_ --keyword="N_:1,$comment" --keyword=NL_ \
      --files-from=- --output=- |
    sed -e '1s/.*/# The texts of KUPLO, collected from its sources: copy to xx.po and translate./' \
      -e '2s/YEAR/2026/' -e '4d'
}
# The creation date changes on every run; it is no part of the content.
content() { grep -v '^"POT-Creation-Date:' "$1"; }
if [ $check = 1 ]; then
  fresh=$(mktemp)
  trap 'rm -f "$fresh"' EXIT
  collect >"$fresh"
  if ! diff -u <(content po/kuplo.pot) <(content "$fresh"); then
    echo "po/kuplo.pot is out of date with the sources: run scripts/pot.sh (and translate what it adds)"
    exit 1
  fi
  exit 0
fi
out=${1:-po/kuplo.pot}
collect >"$out"
for po in po/*.po; do
  [ -e "$po" ] && msgmerge --quiet --update --backup=none --add-location=file "$po" "$out"
done
