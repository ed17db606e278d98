#!/usr/bin/env bash
# The catalogs are in step with the sources: po/kuplo.pot is what xgettext
# collects from them, and po/en.po translates every entry of it, none fuzzy.
# check_catalogs.sh SOURCE-DIR
set -euo pipefail
src=${1:?usage: check_catalogs.sh SOURCE-DIR}
bash "$src/scripts/pot.sh" --check
status=0
for po in "$src"/po/*.po; do
  msgfmt --check --output-file=/dev/null "$po" || status=1
done
en="$src/po/en.po"
# msgcmp fails when a text of the template has no translation in en.po, or a fuzzy one.
msgcmp "$en" "$src/po/kuplo.pot" || status=1
exit $status
