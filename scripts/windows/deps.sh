#!/usr/bin/env bash
# Installs, from Debian's packages, what the Windows package and its tests need beyond what
# scripts/install-deps.sh installs: the MinGW-w64 cross compilers, Wine, GoogleTest's source,
# the tools that unpack Qt's source package, and a source entry for apt that mirrors the
# machine's own binary entries, so that `apt-get source` finds the sources of the Qt, the
# libxlsxwriter and the zlib that are installed.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64
  googletest dpkg-dev xz-utils zip unzip locales
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done

# Debian's own entries of the machine, as source entries: Debian 12's debian.sources
# (Types: deb), or else an older sources.list (deb URI SUITE COMPONENTS).
source_entries=/etc/apt/sources.list.d/quorvel-deb-src
added_sources=false
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
  # One of the two: the same source named twice with different keys stops apt.
  if [ -e /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' \
      /etc/apt/sources.list.d/debian.sources | "${as_root[@]}" tee "$source_entries.sources" >/dev/null
  elif [ -e /etc/apt/sources.list ]; then
    sed -nE 's/^deb[[:space:]]+/deb-src /p' /etc/apt/sources.list |
      "${as_root[@]}" tee "$source_entries.list" >/dev/null
  fi
  added_sources=true
fi

if [ ${#missing[@]} -gt 0 ] || $added_sources; then
  "${as_root[@]}" apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi
