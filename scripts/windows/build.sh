#!/usr/bin/env bash
# Cross-builds quorvel.exe, the core and widget test binaries and the GBK table writer for
# Windows in build-windows/ (the windows preset), against the Qt and the libxlsxwriter for
# Windows whose prefixes are given.
#
#   scripts/windows/build.sh QT_PREFIX XLSXWRITER_PREFIX
set -euo pipefail
cd "$(dirname "$0")/../.."
qt=${1:?the prefix of the Qt for Windows (scripts/windows/qt.sh prints it)}
xlsxwriter=${2:?the prefix of the libxlsxwriter for Windows (scripts/windows/xlsxwriter.sh prints it)}

# The windows preset takes the machine paths from the environment: the Qt, the libxlsxwriter,
# and the GoogleTest source that Debian's googletest package ships.
export QUORVEL_WINDOWS_QT=$qt QUORVEL_WINDOWS_XLSXWRITER=$xlsxwriter
export QUORVEL_GTEST_SOURCE=/usr/src/googletest
cmake --preset windows
cmake --build --preset windows
