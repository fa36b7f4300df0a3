#!/usr/bin/env bash
# Removes what scripts/install.sh installed, as the install listed it in install_manifest.txt
# beside the program: the program, its menu entry, its icons and that list; then the folders
# that the install made, where they are empty. The register lq.vx and the files beside it stay
# where they are.
set -euo pipefail
folder=$HOME/.local/opt/quorvel
manifest=$folder/install_manifest.txt

if [ ! -f "$manifest" ]; then
  if [ -e "$folder/quorvel" ]; then
    echo "Quorvel in $folder was installed without a list of its files: run scripts/install.sh" \
      "once more (it keeps the register), then this." >&2
    exit 1
  fi
  echo "Quorvel is not installed."
  exit 0
fi

# The list holds absolute paths: a file's, or a folder's with a slash at its end.
files=()
folders=()
while IFS= read -r path; do
  case $path in
    /*/) folders+=("${path%/}") ;;
    /*) files+=("$path") ;;
  esac
done <"$manifest"

rm -f -- "${files[@]}"
# A folder goes only when it is empty: deepest first, so that a folder the install made inside
# another can empty that one.
if [ ${#folders[@]} -gt 0 ]; then
  while IFS= read -r made; do
    rmdir -- "$made" 2>/dev/null || true
  done < <(printf '%s\n' "${folders[@]}" | LC_ALL=C sort -r -u)
fi

# The desktop's caches, as the install left them: refreshed where their tools are installed,
# an icon cache only where there is one. An icon lies in <theme>/<size>/apps.
declare -A applications=() icon_themes=()
for path in "${files[@]}"; do
  case $path in
    *.desktop) applications[${path%/*}]=1 ;;
    */apps/*.png) icon_themes[${path%/*/apps/*}]=1 ;;
  esac
done
if command -v update-desktop-database >/dev/null; then
  for folder_of_entries in "${!applications[@]}"; do
    [ ! -d "$folder_of_entries" ] || update-desktop-database -q "$folder_of_entries" || true
  done
fi
if command -v gtk-update-icon-cache >/dev/null; then
  for theme in "${!icon_themes[@]}"; do
    [ ! -f "$theme/icon-theme.cache" ] || gtk-update-icon-cache -q -t "$theme" || true
  done
fi

if [ -d "$folder" ]; then
  echo "Quorvel is uninstalled. Its register (lq.vx) and the files beside it are kept in $folder."
else
  echo "Quorvel is uninstalled."
fi
