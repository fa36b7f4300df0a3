#!/usr/bin/env bash
# A real window session of quorvel.exe from the unzipped Windows package, under Wine, Xvfb and
# openbox, on a Chinese desktop, driven with real input events only: it starts, holds the
# register lock and writes 1.bmp; a row is entered with the keys; 今日到期 and 删除到期 work;
# lq.vx is checked byte for byte (GBK, "\r\n") after every step and the deletion log after
# 删除到期; Esc ends it with exit status 0 and the lock released. Leaves a screenshot behind.
#
#   wine_session.sh ZIP BACKGROUND_BMP ARTIFACT_DIR WINEPREFIX LOCALE_DIR PLACES
#
# PLACES is what window_places wrote: where the window puts itself and its controls.
set -euo pipefail

zip=$1
expected_picture=$2
artifacts=$3
export WINEPREFIX=$4
wine_locales=$5
places=$6
here=$(dirname "$0")
source "$here/../e2e/x_session.sh"
source "$here/wine.sh"

# The program under Wine runs in the wine loader, whose exit status is the program's.
launch_wine_program() {
  (cd "$app" && exec wine ./quorvel.exe) >"$work/program.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
}
program_class='^quorvel\.exe$'
# "X Y WIDTH HEIGHT" of the window ("window") or of a control, by its object name.
place_of() { awk -v name="$1" '$1 == name {print $2, $3, $4, $5}' "$places"; }
# Wine draws the window's frame itself, inside the X window: the client area, which the
# clicks are given in, sits past its border and caption.
frame_left=0 frame_top=0
measure_frame() {
  local width height
  width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  local client_width client_height
  read -r _ _ client_width client_height < <(place_of window)
  frame_left=$(((width - client_width) / 2))
  frame_top=$((height - client_height - frame_left))
}
click() { xdotool mousemove --window "$window" $(($1 + frame_left)) $(($2 + frame_top)) click 1; }
# Clicks the middle of a control.
click_on() {
  local x y width height
  read -r x y width height < <(place_of "$1") || fail "the window has no control $1"
  click $((x + width / 2)) $((y + height / 2))
}
# A control's area as ImageMagick's WxH+X+Y.
area_of() {
  local x y width height
  read -r x y width height < <(place_of "$1") || fail "the window has no control $1"
  echo "${width}x${height}+$x+$y"
}
screenshot() { import -window "$window" "$1"; }
# A part of the client area as a picture, given as ImageMagick's WxH+X+Y.
grab() {
  local size=${1%%+*} place=${1#*+}
  import -window "$window" -crop "$size+$((${place%%+*} + frame_left))+$((${place#*+} + frame_top))" \
    +repage "$2"
}
grab_differs() { grab "$1" "$work/now.png" && [ "$(compare -metric AE "$work/now.png" "$2" null: 2>&1)" != 0 ]; }
# Clicks a button that opens a box. Under Wine a click just after a box closed may only give
# the window back its focus; it is made again while no box has come. A click that lands
# while the box is open reaches nothing: the box is modal.
click_for_box() {
  local attempt
  for attempt in 1 2 3; do
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    click_on "$1"
    wait_until_for 5 box_open "$2" && return 0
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

# An entry with the keys, each field clicked into and its text replaced: under Wine a Tab
# right after typing is sometimes taken before the typed keys. The number field holds 4.
# The molding date is today's, in the form with dashes: the due date counts from it.
measure_frame
molded=$(date +%Y-%-m-%-d)
for field in 'groupsField 2' 'locationField B7' 'ageField 28' "moldingDateField $molded"; do
  read -r name text <<<"$field"
  click_on "$name"
  xdotool key ctrl+a
  xdotool type --delay 120 "$text"
done
list_area=$(area_of recordList)
readonly list_area
grab "$list_area" "$work/list-before-entry.png"
click_on enterButton # 录入
gbk '1---2---柱---2001年1月1日---28---2001年1月29日' \
    "2---3---梁---2026年2月2日---28---$today" \
    '3---1---板---2099年1月1日---28---2099年1月29日' \
    "4---2---B7---$molded---28---$(day_text '28 days')" >"$work/expected"
expect_store "$work/expected" "录入 did not append the entry as typed"
wait_until grab_differs "$list_area" "$work/list-before-entry.png" ||
  fail "the list did not show the new row"
screenshot "$artifacts/quorvel-windows-wine.png"

click_for_box dueTodayButton '提示' # 今日到期
close_box '提示' '今日到期' "$work/expected"

click_for_box deleteDueButton '提示' # 删除到期
close_box '提示' '删除到期' "$work/expected"
gbk '1---2---柱---2001年1月1日---28---2001年1月29日' \
    '3---1---板---2099年1月1日---28---2099年1月29日' \
    "4---2---B7---$molded---28---$(day_text '28 days')" >"$work/expected"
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
