#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh in a build directory of
# its own and checks it without installing it: its name and control fields
# (dpkg-deb -f), Depends computed from the shared libraries; its contents
# (dpkg-deb -c) against what `cmake --install` of the same build installs,
# the manual pages gzipped, every catalog, the examples and the copyright;
# and, unpacked, a stripped binary that runs, the manual pages and the
# licence as they are in the source tree.
#   package_check.sh SOURCE-DIR WORK-DIR VERSION
set -euo pipefail
top=$1 work=$2 version=$3
fail() {
  echo "package check: $*" >&2
  exit 1
}
mkdir -p "$work"
deb=$(bash "$top/scripts/package.sh" "$work/build" | tail -n 1)
[ -f "$deb" ] || fail "scripts/package.sh did not end with the package's path: '$deb'"
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "kuplo_${version}_$arch.deb" ] || fail "named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kuplo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long Description"
# dpkg-shlibdeps writes each library's package with the least version its symbols need.
depends=$(field Depends)
for library in libc6 libstdc++6 libncursesw6 libcairo2 libfontconfig1; do
  grep -Eq "(^|, )${library//+/\\+} \(>= [^)]+\)(,|$)" <<<"$depends" || fail "Depends lacks a versioned $library: $depends"
done

# Everything `cmake --install` installs, under the same prefix, with the pages gzipped.
rm -rf "$work/installed" "$work/unpacked"
DESTDIR="$work/installed" cmake --install "$work/build" >/dev/null
(
  cd "$work/installed"
  find . -type f -o -type l | sed -E 's|^(\./usr/share/man/.*\.[1-9])$|\1.gz|'
  echo ./usr/share/doc/kuplo/copyright
) | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/packed"
diff -u "$work/expected" "$work/packed" >&2 || fail "the package is not what cmake --install installs (- missing, + more)"
for path in ./usr/bin/kuplo ./usr/share/man/man1/kuplo.1.gz ./usr/share/man/fi/man1/kuplo.1.gz \
  ./usr/share/doc/kuplo/copyright ./usr/share/doc/kuplo/examples/{TELIX.USE,kuplo.tar,kuplo.box,kuplo.ap,kuplo.prn}; do
  grep -qxF "$path" "$work/packed" || fail "missing $path"
done
for po in "$top"/po/*.po; do
  path=./usr/share/locale/$(basename "$po" .po)/LC_MESSAGES/kuplo.mo
  grep -qxF "$path" "$work/packed" || fail "missing the catalog $path"
done

dpkg-deb -x "$deb" "$work/unpacked"
u=$work/unpacked/usr
readelf -S "$u/bin/kuplo" | grep -Eq '\.(symtab|debug_info)' && fail "the binary is not stripped"
[ "$("$u/bin/kuplo" --version)" = "kuplo $version" ] || fail "kuplo --version: $("$u/bin/kuplo" --version)"
gzip -dc "$u/share/man/man1/kuplo.1.gz" | cmp -s - "$top/doc/kuplo.1" || fail "man1/kuplo.1.gz is not doc/kuplo.1"
gzip -dc "$u/share/man/fi/man1/kuplo.1.gz" | cmp -s - "$top/doc/fi/kuplo.1" || fail "fi/man1/kuplo.1.gz is not doc/fi/kuplo.1"
# The copyright's licence paragraph, its indent and the " ." of empty lines taken off, is LICENSE.
sed -n '/^License: /,$p' "$u/share/doc/kuplo/copyright" | tail -n +2 | sed -e 's/^ //' -e 's/^\.$//' |
  cmp -s - "$top/LICENSE" || fail "share/doc/kuplo/copyright does not hold LICENSE"
echo "package check: $deb"
