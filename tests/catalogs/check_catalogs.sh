#!/usr/bin/env bash
# The catalogs are in step with the sources: po/kuplo.pot is what xgettext
# collects from them, and po/en.po and po/sv.po translate every entry of it,
# none fuzzy.
# check_catalogs.sh SOURCE-DIR
set -euo pipefail
src=${1:?usage: check_catalogs.sh SOURCE-DIR}
bash "$src/scripts/pot.sh" --check
status=0
for po in "$src"/po/*.po; do
  msgfmt --check --output-file=/dev/null "$po" || status=1
done
# msgcmp fails when a text of the template has no translation in the catalog, or a fuzzy one.
for complete in en sv; do
  msgcmp "$src/po/$complete.po" "$src/po/kuplo.pot" || status=1
done
exit $status
