#!/usr/bin/env bash
# Installs Quorvel for the user who runs it: the Debian packages that are missing, then the
# program built from this folder into ~/.local/opt/quorvel, where its register lq.vx is kept,
# with an entry and an icon in the desktop's menu. Running it again upgrades the program in
# place; the register and the files beside it are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
folder=$HOME/.local/opt/quorvel
cmake --install build --prefix "$folder"
echo "Quorvel is installed in $folder: start it from the desktop's menu."
