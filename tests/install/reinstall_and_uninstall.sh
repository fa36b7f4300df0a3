#!/usr/bin/env bash
# Installs the built program as scripts/install.sh does, for a user whose home folder's path
# needs quoting in a desktop entry and who has no XDG_DATA_HOME; installs it again over an
# older program with a register beside it, which stays as it was; then removes it with
# scripts/uninstall.sh, which keeps the register, its side files and other programs' menu
# entries and icons, and says where the register is. Last, in a fresh home, the uninstall
# removes every file the install wrote and every folder it made.
#
#   reinstall_and_uninstall.sh CMAKE BUILD_DIR UNINSTALL_SCRIPT
set -euo pipefail

cmake=$1
build=$2
uninstall=$3
assets=$(cd "$(dirname "$0")/../../assets" && pwd)

export LC_ALL=C.UTF-8
unset LANG LANGUAGE XDG_DATA_HOME
command -v desktop-file-validate >/dev/null || { echo "install: desktop-file-validate is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/show_logs.sh"
fail() {
  echo "install: $*" >&2
  show_logs "$work"
  exit 1
}

export HOME="$work/home of 试块's \$lab"
folder=$HOME/.local/opt/quorvel
data=$HOME/.local/share
install_program() {
  "$cmake" --install "$build" --prefix "$folder" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed"
}
icon() { echo "$data/icons/hicolor/$1x$1/apps/$2.png"; }

# --- the first install ---------------------------------------------------------------------
mkdir -p "$HOME"
install_program
entry=$data/applications/quorvel.desktop
[ -f "$entry" ] || fail "no desktop entry in the home's data folder"
# Quoted as one argument; inside the quotes the dollar sign is escaped, and the escaping
# backslash escaped once more as in every value of an entry.
expected_exec="Exec=\"$work/home of 试块's \\\\\$lab/.local/opt/quorvel/quorvel\""
grep -qxF "$expected_exec" "$entry" || fail "the entry's $(grep '^Exec=' "$entry") is not $expected_exec"
# A hint counts as a fault: two main categories, for one, list the program twice in the menu.
desktop-file-validate "$entry" >"$work/validate.log" 2>&1 && [ ! -s "$work/validate.log" ] ||
  fail "desktop-file-validate finds fault with the entry"
for size in 16 24 32 48 64; do
  cmp -s "$assets/quorvel-$size.png" "$(icon "$size" quorvel)" || fail "no $size px icon"
done
[ -x "$folder/quorvel" ] || fail "no program in $folder"
cp "$folder/quorvel" "$work/installed-program"
# The install lists every file it wrote, and only those, for the uninstall: all that the home
# holds now but the cache of the desktop's tool.
written() { find "$HOME" -type f ! -name mimeinfo.cache | LC_ALL=C sort; }
listed() { grep -v '/$' "$folder/install_manifest.txt" | LC_ALL=C sort; }
diff <(written) <(listed) >"$work/manifest.diff" ||
  fail "install_manifest.txt is not what the install wrote (< written, > listed): $(cat "$work/manifest.diff")"

# --- the second install, over an older program, beside a register --------------------------
printf 'an older program' >"$folder/quorvel"
printf '1---2---\xd6\xf9---2026\xc4\xea2\xd4\xc21\xc8\xd5---28---3\xd4\xc21\xc8\xd5\r\n' >"$folder/lq.vx"
printf 'lock' >"$folder/lq.vx.lock"
printf 'picture' >"$folder/1.bmp"
printf 'deleted rows' >"$folder/已删除的试块记录.txt"
readonly side_files=(lq.vx lq.vx.lock 1.bmp 已删除的试块记录.txt)
mkdir "$work/kept"
for file in "${side_files[@]}"; do
  touch -d '2001-01-01 00:00:00' "$folder/$file"
  cp -p "$folder/$file" "$work/kept/"
done
# Files as they were: the same bytes and the old modification time.
kept_as_they_were() {
  local file
  for file in "${side_files[@]}"; do
    cmp -s "$folder/$file" "$work/kept/$file" &&
      [ "$(stat -c %Y "$folder/$file")" = "$(stat -c %Y "$work/kept/$file")" ] ||
      fail "$file is not as it was $1"
  done
}

install_program
cmp -s "$folder/quorvel" "$work/installed-program" || fail "the second install left the older program"
kept_as_they_were "after the second install"

# --- uninstalling ----------------------------------------------------------------------------
mkdir -p "$(dirname "$(icon 48 other)")"
printf 'another program' >"$data/applications/other.desktop"
printf 'its icon' >"$(icon 48 other)"
# The uninstall goes by the install's list, not by where a data folder named since would put
# the files.
XDG_DATA_HOME=$work/elsewhere "$uninstall" >"$work/uninstall.log" 2>&1 || fail "uninstall.sh failed"
[ ! -e "$folder/quorvel" ] || fail "the program is still installed"
[ ! -e "$entry" ] || fail "the desktop entry is still there"
for size in 16 24 32 48 64; do
  [ ! -e "$(icon "$size" quorvel)" ] || fail "the $size px icon is still there"
done
kept_as_they_were "after uninstalling"
[ -f "$data/applications/other.desktop" ] && [ -f "$(icon 48 other)" ] ||
  fail "uninstalling removed another program's entry or icon"
grep -qF "kept in $folder." "$work/uninstall.log" ||
  fail "uninstall.sh did not say where the register is kept: $(cat "$work/uninstall.log")"

# --- uninstalling from a home with no register ---------------------------------------------
# Nothing is kept: every file the install wrote goes, and so do the program's folder and every
# other folder the install made, but not one that was there before it. The cache of the
# desktop's tool stays, and the folder it is in.
rm -rf "$HOME"
mkdir -p "$data/icons/hicolor"
install_program
cp "$folder/install_manifest.txt" "$work/manifest"
"$uninstall" >"$work/uninstall.log" 2>&1 || fail "uninstall.sh failed without a register"
[ ! -e "$folder" ] || fail "uninstalling left the empty folder $folder"
! grep -q kept "$work/uninstall.log" || fail "uninstall.sh told of a kept register that was not there"
while IFS= read -r path; do
  [[ $path == */ || ! -e $path ]] || fail "uninstalling left $path"
done <"$work/manifest"
left=$(find "$HOME" -mindepth 1 ! -type d ! -name mimeinfo.cache)
[ -z "$left" ] || fail "uninstalling left $left"
[ "$(find "$HOME" -mindepth 1 -type d -empty)" = "$data/icons/hicolor" ] ||
  fail "the empty folders after uninstalling are $(find "$HOME" -mindepth 1 -type d -empty), not the one that was there before"
echo "install: reinstalling and uninstalling passed"
