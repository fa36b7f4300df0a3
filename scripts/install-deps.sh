#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  # libxlsxwriter's pkg-config entry links zlib too, whose -dev package it does not pull in.
  libxlsxwriter-dev zlib1g-dev
  libgtest-dev
  libbenchmark-dev clang-14 libclang-rt-14-dev llvm-14 clang-format-14
  xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick faketime fonts-noto-cjk
  desktop-file-utils strace poppler-utils python3-openpyxl
  # The sources of the locales that a test makes with localedef (a decimal comma).
  locales
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
