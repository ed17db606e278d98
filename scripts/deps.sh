#!/usr/bin/env bash
# Installs the Debian packages that building and testing KUPLO need, when missing.
# KUPLO_WITH_SANITIZERS=1 adds clang and its runtimes, for the sanitizer and fuzz builds.
set -euo pipefail
packages=(g++ cmake make git pkg-config libncurses-dev libgtest-dev libvterm-dev faketime python3 librsvg2-bin clang-format clang-tidy)
# gettext builds the catalogs of po/; locales makes the locales the tests run in.
packages+=(gettext locales)
# mandoc and groff check the manual page (ctest entry man_page).
packages+=(mandoc groff-base)
# Printing: cairo and fontconfig render the PDF page, DejaVu Sans Mono is its
# font; the printing tests start a CUPS scheduler of their own and read the
# pages back with pdftotext.
packages+=(libcairo2-dev libfontconfig-dev fonts-dejavu-core cups cups-client cups-bsd poppler-utils)
# The HTML page is opened in headless Chromium; libpng reads its screenshots.
packages+=(chromium libpng-dev)
# scripts/package.sh: CPack finds the shared libraries with file and dpkg-shlibdeps.
packages+=(dpkg-dev file)
[ "${KUPLO_WITH_SANITIZERS:-0}" = 1 ] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
# The tests run KUPLO in the English and Swedish locales and in a Finnish one.
for name in en_GB en_US fi_FI sv_FI sv_SE; do
  locale -a 2>/dev/null | grep -qix "$name.utf-\?8" || $sudo localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
done
