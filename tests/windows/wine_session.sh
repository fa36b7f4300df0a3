#!/usr/bin/env bash
# A real window session of quorvel.exe from the unzipped Windows package, under Wine, Xvfb and
# openbox, on a Chinese desktop, driven with real input events only: it starts, holds the
# register lock and writes 1.bmp; a row is entered with the keys; 今日到期 and 删除到期 work;
# lq.vx is checked byte for byte (GBK, "\r\n") after every step and the deletion log after
# 删除到期; Esc ends it with exit status 0 and the lock released. Leaves a screenshot behind.
#
#   wine_session.sh ZIP BACKGROUND_BMP ARTIFACT_DIR WINEPREFIX LOCALE_DIR
set -euo pipefail

zip=$1
expected_picture=$2
artifacts=$3
export WINEPREFIX=$4
wine_locales=$5
here=$(dirname "$0")
source "$here/../e2e/x_session.sh"
source "$here/wine.sh"

# The program under Wine runs in the wine loader, whose exit status is the program's.
launch_wine_program() {
  (cd "$app" && exec wine ./quorvel.exe) >"$work/program.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
}
# Wine names a window's class after the executable.
box_titled() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --class '^quorvel\.exe$' 2>/dev/null); do
    [ "$candidate" != "$window" ] || continue
    xprop -id "$candidate" _NET_WM_NAME 2>/dev/null | grep -qF "= \"$1\"" && echo "$candidate"
  done
  return 0
}
# The date forms the program writes: month and day this year, else the year as well.
day_text() {
  if [ "$(date -d "$1" +%Y)" = "$(date +%Y)" ]; then
    date -d "$1" +%-m月%-d日
  else
    date -d "$1" +%Y年%-m月%-d日
  fi
}
stop_wine() { wineserver --kill 2>/dev/null || true; }
trap 'stop_wine; cleanup' EXIT

ensure_wine_prefix
start_x_session
use_wine_locale
unzip -q "$zip" -d "$work/unzipped"
app=$work/unzipped/Quorvel
# The session's own store: x_session.sh's helpers look for it in $work.
ln -s "$app/lq.vx" "$work/lq.vx"

today=$(day_text today)
gbk '1---2---柱---2001年1月1日---28---2001年1月29日' \
    "2---3---梁---2026年2月2日---28---$today" \
    '3---1---板---2099年1月1日---28---2099年1月29日' >"$app/lq.vx"

launch_wine_program
await_main_window
[ -e "$app/lq.vx.lock" ] || fail "the running program holds no register lock"
wait_until cmp -s "$app/1.bmp" "$expected_picture" || fail "1.bmp is not the list background"
[ "$(stat -c %s "$app/1.bmp")" = 4918 ] || fail "1.bmp does not have its 4918 bytes"

# An entry with the keys: the number field has the focus and holds 4; Tab walks groups,
# location, age and the molding date, selecting each field's text.
for text in 2 B7 28 2026-3-1; do
  xdotool key Tab
  xdotool type --delay 120 "$text"
done
click 128 512 # 录入
gbk '1---2---柱---2001年1月1日---28---2001年1月29日' \
    "2---3---梁---2026年2月2日---28---$today" \
    '3---1---板---2099年1月1日---28---2099年1月29日' \
    "4---2---B7---2026-3-1---28---$(day_text '28 days')" >"$work/expected"
expect_store "$work/expected" "录入 did not append the entry as typed"

click 272 512 # 今日到期
close_box '提示' '今日到期' "$work/expected"
screenshot "$artifacts/quorvel-windows-wine.png"

click 344 512 # 删除到期
close_box '提示' '删除到期' "$work/expected"
gbk '1---2---柱---2001年1月1日---28---2001年1月29日' \
    '3---1---板---2099年1月1日---28---2099年1月29日' \
    "4---2---B7---2026-3-1---28---$(day_text '28 days')" >"$work/expected"
expect_store "$work/expected" "删除到期 did not remove the row due today"
log=$app/已删除的试块记录.txt
[ -e "$log" ] || fail "删除到期 wrote no deletion log"
gbk "2---3---梁---2026年2月2日---28---$today" >"$work/removed"
grep -qF "$(cat "$work/removed")" "$log" || fail "the deletion log lacks the removed row"
grep -qF "$(printf '删除到期' | iconv -f UTF-8 -t GBK)" "$log" ||
  fail "the deletion log names no 删除到期"

xdotool windowactivate --sync "$window" key Escape
expect_exit_status "Esc"
store_is "$work/expected" || fail "closing changed the store"
[ ! -e "$app/lq.vx.lock" ] || fail "Esc left the register lock behind"
