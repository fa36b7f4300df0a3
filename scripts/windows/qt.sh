#!/usr/bin/env bash
# Builds, once per machine, the Qt that the Windows package carries: Debian's own qt6-base
# source cross-built with MinGW-w64, with only what Quorvel uses. Prints its install
# prefix. The prefix is named for the source version and a digest of the options and the
# toolchain file, so a change to either builds afresh and an unchanged one is reused.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel
toolchain=$repo/cmake/mingw-w64-x86_64.cmake

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
options=(
  -release -shared -xplatform win32-g++
  -qt-host-path /usr
  -nomake examples -nomake tests
  -no-icu -no-dbus -no-opengl -no-zstd
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz
  # Debian's repacked source leaves out the tablet header the Windows plugin includes.
  -no-feature-tabletevent
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
  -no-feature-direct2d -no-feature-vulkan
)
digest=$( (printf '%s\n' "${options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-mingw-w64-x86_64-$digest

if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
work=$cache/qt-build-$version-$digest
source_dir=$work/qt6-base
rm -rf "$work" "$prefix"
mkdir -p "$work"
(
  cd "$work"
  apt-get source --download-only "qt6-base=$version" >&2
  dpkg-source -x ./*.dsc qt6-base >&2
)
build_dir=$work/build
mkdir -p "$build_dir"
echo "configure: ${options[*]}" >&2
(
  cd "$build_dir"
  "$source_dir/configure" -prefix "$prefix" "${options[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
  cmake --build . --parallel "$(nproc)" >&2
  cmake --install . >&2
)
rm -rf "$work"
echo "$prefix"
