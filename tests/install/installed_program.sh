#!/usr/bin/env bash
# Installs the built program as scripts/install.sh does, with a home and a data folder of the
# test's own, and checks the menu entry and its icons. Then starts the installed program as the
# menu would, by the entry's Exec line, under Xvfb and openbox on 2 March 2026 (faketime), on a
# register put beside it: the window shows that register's overdue row in its colour, 删除到期
# rewrites it there, and the program writes nothing but its own files in its own folder.
#
#   installed_program.sh CMAKE BUILD_DIR ARTIFACT_DIR
set -euo pipefail
shopt -s extglob

cmake=$1
build=$2
artifacts=$3
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
source "$(dirname "$0")/../e2e/x_session.sh"
readonly today='2026-03-02 10:00:00'

for tool in desktop-file-validate strace; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

# --- the install ---------------------------------------------------------------------------
export HOME=$work/home XDG_DATA_HOME=$work/data
# Whatever the caller's session has, the program finds its folders under this home.
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
folder=$HOME/.local/opt/quorvel
"$cmake" --install "$build" --prefix "$folder" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed"

entry=$XDG_DATA_HOME/applications/quorvel.desktop
[ -f "$entry" ] || fail "no desktop entry in $XDG_DATA_HOME/applications"
[ ! -e "$HOME/.local/share" ] || fail "the install wrote into HOME's data folder, not XDG_DATA_HOME"
# A hint counts as a fault: two main categories, for one, list the program twice in the menu.
desktop-file-validate "$entry" >"$work/validate.log" 2>&1 && [ ! -s "$work/validate.log" ] ||
  fail "desktop-file-validate finds fault with the entry"
entry_value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(entry_value Exec)" = "\"$folder/quorvel\"" ] ||
  fail "the entry's Exec is $(entry_value Exec), not the installed program"
[ "$(entry_value Icon)" = quorvel ] || fail "the entry's Icon is $(entry_value Icon)"
for size in 16 24 32 48 64; do
  cmp -s "$assets/quorvel-$size.png" "$XDG_DATA_HOME/icons/hicolor/${size}x$size/apps/quorvel.png" ||
    fail "no $size px icon in the data folder's hicolor theme"
done
# The program and the install's list of what it wrote, which the uninstall reads.
[ "$(ls -A "$folder" | LC_ALL=C sort | tr '\n' ' ')" = "install_manifest.txt quorvel " ] ||
  fail "the install put more than the program and its list into $folder"

# --- the installed program on a register beside it -----------------------------------------
gbk '1---2---柱---2026年1月31日8时0分---28---2月28日' \
    '2---3---梁---2026年2月2日9时5分---28---3月2日' \
    '3---1---板---2026年2月4日10时0分---28---3月4日' >"$folder/lq.vx"

# Every call that can create, change or remove a file, of the program and every thread and
# process it starts, where it succeeded; openat with the path it opened.
readonly file_changes=creat,open,openat,openat2,mkdir,mkdirat,mknod,mknodat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,truncate,ftruncate,chmod,fchmod,fchmodat,chown,fchown,lchown,fchownat,utime,utimes,utimensat,futimesat,setxattr,lsetxattr,fsetxattr,removexattr,lremovexattr,fremovexattr

# As the menu starts it: by the Exec line's path, from the home folder.
start_installed_program() {
  local exec
  exec=$(entry_value Exec)
  exec=${exec#\"}
  exec=${exec%\"}
  (cd "$HOME" && exec env -u LC_ALL LANG=zh_CN.UTF-8 faketime --exclude-monotonic "$today" \
    strace -f -qq -z -y -xx --seccomp-bpf -e signal=none -e trace="$file_changes" \
    -o "$work/changes.trace" "$exec") >"$work/program.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  await_main_window
}

# Whether the due-date column of the record list shows a colour.
readonly overdue='#B00020'
shows_colour() {
  due_column_pixels >"$work/column.txt" && grep -qiF "$1" "$work/column.txt"
}

start_x_session
start_installed_program
wait_until shows_colour "$overdue" || fail "the overdue row of the installed register is not shown"
screenshot "$artifacts/installed-program-window.png"

click 344 512 # 删除到期
close_box '提示' '删除到期'
gbk '1---2---柱---2026年1月31日8时0分---28---2月28日' \
    '3---1---板---2026年2月4日10时0分---28---3月4日' >"$work/expected"
wait_until cmp -s "$folder/lq.vx" "$work/expected" || {
  iconv -f GBK -t UTF-8 "$folder/lq.vx" >&2 || true
  fail "删除到期 did not rewrite the installed register"
}
# The box closed; the key goes to the main window once it has the focus again.
xdotool windowactivate --sync "$window" key Escape
expect_exit_status "Esc"

# --- what the program wrote ----------------------------------------------------------------
# In its folder: the register, its deletion log, the list's picture and the lab's calendar that
# the first start wrote are left; the lock and a save's new file only while it runs.
[ "$(ls -A "$folder" | LC_ALL=C sort | tr '\n' ' ')" = "1.bmp install_manifest.txt lq.vx quorvel 休息日.txt 已删除的试块记录.txt " ] ||
  fail "the program's folder holds: $(ls -A "$folder" | tr '\n' ' ')"

# Elsewhere: nothing but a library's own files. fontconfig, which every program that draws text
# loads, brings its cache of the fonts' lists up to date: the system's as root, the user's (and
# the folders for it) otherwise. The null device keeps nothing.
own_file() {
  [[ $1 == "$folder"/@(lq.vx|lq.vx.saving|lq.vx.lock|1.bmp|已删除的试块记录.txt|休息日.txt|休息日.txt.saving) ]]
}
library_file() {
  [[ $1 == /var/cache/fontconfig/* || $1 == "$HOME"/.cache?(/fontconfig?(/*)) || $1 == /dev/null ]]
}
# faketime's own library, loaded into the program, shares the faked time with faketime through
# /dev/shm: the test brings it, not the program.
test_tool_file() { [[ $1 == /dev/shm/sem.faketime_sem_* || $1 == /dev/shm/faketime_shm_* ]]; }

# The paths that the traced calls changed: for an open, the file it opened, only where it opened
# for writing; for any other call, every path and file descriptor among its arguments. strace
# writes each path's bytes as \x escapes; a relative path is the home folder's, where the
# program was started.
readonly traced_call='^[0-9]+ +([a-z0-9_]+)\(' opened_for_writing='O_WRONLY|O_RDWR|O_CREAT|O_TRUNC'
readonly opened_file=' = [0-9]+<([^>]*)>$' path_argument='"([^"]*)"|[0-9]+<([^>]*)>'
changed_paths() {
  local line call path
  while IFS= read -r line; do
    [[ $line =~ $traced_call ]] || continue
    call=${BASH_REMATCH[1]}
    if [[ $call == open* || $call == creat ]]; then
      [[ $call == creat || $line =~ $opened_for_writing ]] || continue
      [[ $line =~ $opened_file ]] && printf '%b\n' "${BASH_REMATCH[1]}"
      continue
    fi
    line=${line%) = *}
    line=${line//AT_FDCWD<+([^>])>/}
    line=${line#*\(}
    while [[ $line =~ $path_argument ]]; do
      line=${line#*"${BASH_REMATCH[0]}"}
      path=$(printf '%b' "${BASH_REMATCH[1]-}${BASH_REMATCH[2]-}")
      [[ $path == /* ]] || path=$HOME/$path
      echo "$path"
    done
  done <"$work/changes.trace"
}

changed_paths | sort -u >"$work/changed"
# The trace saw the program's own writes, so it would have seen any other.
grep -qxF "$folder/1.bmp" "$work/changed" || fail "the trace lacks the program's write of 1.bmp"
while IFS= read -r path; do
  own_file "$path" || library_file "$path" || test_tool_file "$path" ||
    fail "the program wrote $path"
done <"$work/changed"
echo "install: all steps passed; screenshot in $artifacts/installed-program-window.png"
