#!/usr/bin/env bash
# Builds, once per machine, the libxlsxwriter that the Windows package carries, with the zlib
# it needs: Debian's own source of each, cross-built with MinGW-w64 into one prefix
# (scripts/windows/xlsxwriter-cache.sh holds the options and where it goes). Prints that
# prefix. A few minutes, unlike the Qt.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/windows/xlsxwriter-cache.sh"
if xlsxwriter_ready; then
  echo "$xlsxwriter_prefix"
  exit 0
fi

work=$xlsxwriter_cache/xlsxwriter-build-$xlsxwriter_digest
rm -rf "$work" "$xlsxwriter_prefix"
mkdir -p "$work"
(
  cd "$work"
  apt-get source --download-only "$zlib_source" "$xlsxwriter_source" >&2
  dpkg-source -x zlib_*.dsc zlib >&2
  dpkg-source -x libxlsxwriter_*.dsc libxlsxwriter >&2
)
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)

# zlib: the static library alone, whose build needs no resource file.
cmake -S "$work/zlib" -B "$work/zlib-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON "${zlib_options[@]}" >&2
cmake --build "$work/zlib-build" --target zlibstatic --parallel "$jobs" >&2
mkdir -p "$xlsxwriter_prefix/include" "$xlsxwriter_prefix/lib"
cp "$work/zlib/zlib.h" "$work/zlib-build/zconf.h" "$xlsxwriter_prefix/include/"
cp "$work/zlib-build/libzlibstatic.a" "$xlsxwriter_prefix/lib/libz.a"

cmake -S "$work/libxlsxwriter" -B "$work/libxlsxwriter-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$xlsxwriter_prefix" \
  -DZLIB_INCLUDE_DIR="$xlsxwriter_prefix/include" -DZLIB_LIBRARY="$xlsxwriter_prefix/lib/libz.a" \
  "${xlsxwriter_options[@]}" >&2
cmake --build "$work/libxlsxwriter-build" --parallel "$jobs" >&2
cmake --install "$work/libxlsxwriter-build" >&2

# What the package must carry beside the DLL: the licence texts of both libraries and of the
# code built into the library, and the exact sources they were built from.
licences=$xlsxwriter_prefix/licences
mkdir -p "$licences"
cp "$work/libxlsxwriter/License.txt" "$licences/libxlsxwriter-License.txt"
cp "$work/libxlsxwriter/debian/copyright" "$licences/libxlsxwriter-copyright.txt"
cp "$work/zlib/debian/copyright" "$licences/zlib-copyright.txt"
printf 'libxlsxwriter and zlib built from the source packages %s and %s of Debian 12 with MinGW-w64 GCC %s; zlib linked into the library.\nlibxlsxwriter options: %s\n' \
  "$xlsxwriter_source" "$zlib_source" "$xlsxwriter_compiler" "${xlsxwriter_options[*]}" \
  >"$licences/source-versions.txt"
rm -rf "$work"
echo "$xlsxwriter_prefix"
