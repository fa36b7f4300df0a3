#!/usr/bin/env bash
# Removes what scripts/install.sh installed: the program, its menu entry and its icons. The
# register lq.vx and the files beside it stay where they are.
set -euo pipefail
folder=$HOME/.local/opt/quorvel
# As the install finds it: XDG_DATA_HOME counts only when it is an absolute path.
data_home=$HOME/.local/share
[[ ${XDG_DATA_HOME:-} == /* ]] && data_home=$XDG_DATA_HOME
applications=$data_home/applications
icon_theme=$data_home/icons/hicolor

rm -f "$folder/quorvel" "$applications/quorvel.desktop"
for size in 16 24 32 48 64; do
  rm -f "$icon_theme/${size}x$size/apps/quorvel.png"
done

# The desktop's caches, as the install left them: refreshed where their tools are installed,
# an icon cache only where there is one.
if command -v update-desktop-database >/dev/null && [ -d "$applications" ]; then
  update-desktop-database -q "$applications" || true
fi
if command -v gtk-update-icon-cache >/dev/null && [ -f "$icon_theme/icon-theme.cache" ]; then
  gtk-update-icon-cache -q -t "$icon_theme" || true
fi

if [ -d "$folder" ] && [ -n "$(ls -A "$folder")" ]; then
  echo "Quorvel is uninstalled. Its register (lq.vx) and the files beside it are kept in $folder."
else
  [ ! -d "$folder" ] || rmdir "$folder"
  echo "Quorvel is uninstalled."
fi
