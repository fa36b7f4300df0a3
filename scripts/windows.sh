#!/usr/bin/env bash
# Builds the Windows package dist/quorvel-windows-x64.zip from these sources on Debian 12 and
# proves it under Wine. Installs what is missing first; builds the Qt for Windows from
# Debian's own qt6-base source once per machine (about an hour on two cores), and the
# libxlsxwriter with its zlib from theirs (minutes), and reuses them afterwards from
# ${XDG_CACHE_HOME:-~/.cache}/quorvel, with the Wine prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/qt-cache.sh
wine_prefix=$qt_cache/wine-prefix
wine_locales=$qt_cache/locales

stage() { echo "windows.sh: $1 ($((SECONDS / 60)) min $((SECONDS % 60)) s so far)"; }
scripts/windows/deps.sh
stage "dependencies installed"
qt=$(scripts/windows/qt.sh)
stage "Qt for Windows ready: $qt"
xlsxwriter=$(scripts/windows/xlsxwriter.sh)
stage "libxlsxwriter for Windows ready: $xlsxwriter"
scripts/windows/build.sh "$qt" "$xlsxwriter"
stage "cross-built"
(export WINEPREFIX=$wine_prefix && source tests/windows/wine.sh && ensure_wine_prefix)
scripts/windows/package.sh "$qt" "$wine_prefix" "$xlsxwriter"
stage "packaged"
scripts/windows/test.sh "$qt" "$wine_prefix" "$wine_locales"
stage "tested under Wine"
