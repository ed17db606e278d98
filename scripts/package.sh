#!/usr/bin/env bash
# Builds KUPLO's Debian package: a release build under the prefix /usr in a
# build directory of its own (build-package/, or the one given), packed by
# CPack's DEB generator from what `cmake --install` installs. Prints the
# package's path as its last line. Installs what the build needs first.
#   bash scripts/package.sh [build-directory]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$top/build-package}")
bash "$top/scripts/deps.sh" >&2
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DKUPLO_E2E=OFF \
  -DKUPLO_SANITIZE=OFF -DKUPLO_FUZZ=OFF -DKUPLO_BENCH=OFF -DKUPLO_PLAIN=OFF -DKUPLO_WERROR=OFF >&2
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
rm -f "$build"/kuplo_*.deb
(cd "$build" && cpack -G DEB >&2)
deb=$(ls "$build"/kuplo_*.deb)
echo "$deb"
