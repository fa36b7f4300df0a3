#!/usr/bin/env bash
# Builds, once per machine, the Qt that the Windows package carries: Debian's own qt6-base
# source cross-built with MinGW-w64, with only what Quorvel uses (scripts/windows/qt-cache.sh
# holds the options and where it goes). Prints its install prefix.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/windows/qt-cache.sh"
if qt_ready; then
  echo "$qt_prefix"
  exit 0
fi

work=$qt_cache/qt-build-$qt_version-$qt_digest
source_dir=$work/qt6-base
rm -rf "$work" "$qt_prefix"
mkdir -p "$work"
(
  cd "$work"
  apt-get source --download-only "qt6-base=$qt_version" >&2
  dpkg-source -x ./*.dsc qt6-base >&2
)
build_dir=$work/build
mkdir -p "$build_dir"
echo "configure: ${qt_options[*]}" >&2
(
  cd "$build_dir"
  "$source_dir/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
  cmake --build . --parallel "$(nproc)" >&2
  cmake --install . >&2
)
# What the package must carry beside Qt's libraries: their licence texts, those of the
# third-party code built into them, and the exact source they were built from.
licences=$qt_prefix/licences
mkdir -p "$licences"
cp "$source_dir"/LICENSES/*.txt "$licences/"
cp "$source_dir/debian/copyright" "$licences/qt6-base-copyright.txt"
printf 'Qt %s, built from the source package qt6-base %s of Debian 12 with MinGW-w64 GCC %s.\nConfigure options: %s\n' \
  "${qt_version%%+*}" "$qt_version" "$qt_compiler" "${qt_options[*]}" >"$licences/qt-source-version.txt"
rm -rf "$work"
echo "$qt_prefix"
