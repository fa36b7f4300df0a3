#!/usr/bin/env bash
# Cross-builds quorvel.exe, the core and widget test binaries and the GBK table writer for
# Windows in build-windows/, against the Qt for Windows whose prefix is given.
#
#   scripts/windows/build.sh QT_PREFIX
set -euo pipefail
cd "$(dirname "$0")/../.."
qt=${1:?the prefix of the Qt for Windows (scripts/windows/qt.sh prints it)}

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DQUORVEL_WINDOWS_QT="$qt" -DQUORVEL_GTEST_SOURCE=/usr/src/googletest
cmake --build build-windows --target quorvel core_tests ui_tests gbk_code_page_dump
