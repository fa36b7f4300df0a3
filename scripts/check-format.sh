#!/usr/bin/env bash
# Fails when a C++ file is not as clang-format leaves it, or when a program file includes
# a header of its own by a bare name instead of from src/ with the folder.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
clang-format-14 --dry-run --Werror "${files[@]}"

# Generated moc files are the one exception.
if grep -n '^#include "[^/]*"' src/*/*.cpp src/*/*.h | grep -v '\.moc"$'; then
  echo 'include the headers above from src/ with their folder, as "records/record_table.h"' >&2
  exit 1
fi
