#!/usr/bin/env bash
# Makes dist/quorvel-windows-x64.zip from the cross build: one folder, Quorvel, holding
# quorvel.exe, the Qt libraries and plugins that it loads, the libxlsxwriter library (zlib
# inside it) that writes the Excel export, the MinGW runtime libraries they need (all
# stripped), and the licence texts of what it carries. Every library that the
# executable and the plugins import is either in the folder or one of Windows' own, as Wine's
# system folder (the prefix given) shows.
#
#   scripts/windows/package.sh QT_PREFIX WINEPREFIX XLSXWRITER_PREFIX
set -euo pipefail
cd "$(dirname "$0")/../.."
qt=${1:?the prefix of the Qt for Windows}
wine_prefix=${2:?a Wine prefix}
xlsxwriter=${3:?the prefix of the libxlsxwriter for Windows}
readonly triple=x86_64-w64-mingw32

stage=build-windows/package/Quorvel
rm -rf build-windows/package
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licences" dist

cp build-windows/quorvel.exe "$stage/"
# Qt loads these two from the folders beside the executable: the Windows platform, without
# which no window opens, and the native look of the controls.
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

library_folders=(
  "$qt/bin"
  "$xlsxwriter/bin"
  "$(dirname "$("$triple-g++-posix" -print-libgcc-file-name)")"
  "/usr/$triple/lib"
)
system_folder=$wine_prefix/drive_c/windows/system32
imports() { "$triple-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
# The file of the named library in the first folder that has it.
find_library() {
  local name=$1 folder found
  shift
  for folder in "$@"; do
    found=$(find "$folder" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)
    [ -z "$found" ] || { echo "$found"; return 0; }
  done
  return 1
}

pending=("$stage/quorvel.exe" "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for name in $(imports "$file"); do
    [ -z "$(find "$stage" -maxdepth 1 -iname "$name" -print -quit)" ] || continue
    # An API set: a name that Windows' loader maps to one of its own libraries.
    [[ ${name,,} != api-ms-win-* && ${name,,} != ext-ms-win-* ]] || continue
    if library=$(find_library "$name" "${library_folders[@]}"); then
      cp "$library" "$stage/"
      pending+=("$stage/$(basename "$library")")
    elif ! find_library "$name" "$system_folder" >/dev/null; then
      echo "package: $file imports $name, found neither here nor among Windows' own" >&2
      exit 1
    fi
  done
done

find "$stage" -iname '*.exe' -o -iname '*.dll' | xargs "$triple-strip" --strip-unneeded

cp -r "$qt/licences" "$stage/licences/qt"
cp -r "$xlsxwriter/licences" "$stage/licences/libxlsxwriter"
mkdir -p "$stage/licences/mingw-w64-runtime"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/mingw-w64-runtime/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64-runtime/winpthreads.txt"

rm -f dist/quorvel-windows-x64.zip
(cd build-windows/package && zip -q -r -X ../../dist/quorvel-windows-x64.zip Quorvel)
echo "dist/quorvel-windows-x64.zip: $(du -k dist/quorvel-windows-x64.zip | cut -f1) KiB"
unzip -l dist/quorvel-windows-x64.zip | sed 's/^/  /'
