#!/usr/bin/env bash
# Fails when a C++ file of the project is not as clang-format (.clang-format) would write it.
set -euo pipefail
top=${1:?usage: check_format.sh SOURCE_DIR [CLANG_FORMAT]}
format=${2:-clang-format}
cd "$top"
mapfile -t files < <(find src tests fuzz bench tools -path tests/fixtures -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if "$format" --dry-run --Werror "${files[@]}"; then
  echo "format: ${#files[@]} files as clang-format writes them"
else
  echo "format: run $format -i on the files named above"
  exit 1
fi
