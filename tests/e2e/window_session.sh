#!/usr/bin/env bash
# Starts copies of the program under Xvfb and openbox on 2 March 2026 (faketime) and works them
# with real input events only, checking the store file's bytes after every step, the window's
# type and task-bar state, the keys and presses of the window, and the exit status. Leaves a
# screenshot of the window behind.
#
#   window_session.sh PROGRAM BACKGROUND_BMP ARTIFACT_DIR
set -euo pipefail

program=$1
expected_picture=$2
artifacts=$3
source "$(dirname "$0")/x_session.sh"
readonly today='2026-03-02 10:00:00'

# A store file left as it was: the same bytes, and the old modification time that mark_store
# gave it, which any save would renew even with the same bytes.
mark_store() { touch -d '2001-01-01 00:00:00' "$work/lq.vx"; }
store_untouched() {
  store_is "$1" && [ "$(stat -c %Y "$work/lq.vx")" = "$(date -d '2001-01-01 00:00:00' +%s)" ]
}
expect_no_lock() {
  [ ! -e "$work/lq.vx.lock" ] || fail "$1 left the register lock behind"
}

# A region of the window's client area as a picture file, for comparing what the list shows.
grab() { import -window "$window" -crop "$1" +repage "$2"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
grab_differs() { grab "$1" "$work/now.png" && ! same_picture "$work/now.png" "$2"; }
grab_matches() { grab "$1" "$work/now.png" && same_picture "$work/now.png" "$2"; }

start_x_session
printf 'not a picture' >"$work/1.bmp"
# The last line lacks its line end, which any save writes: the file differs from anything a
# save writes, and the start has nothing to tell of it.
gbk '1---2---柱---2026年2月1日---28---3月1日' \
    '2---3---梁---2026年2月2日---28---3月2日' \
    '3---1---板---2026年2月3日---28---3月3日' | head -c -2 >"$work/lq.vx"
cp "$work/lq.vx" "$work/seed"
mark_store

# --- first run: the register's work --------------------------------------------------------
start_program "$today"

type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE)
[[ $type == *_NET_WM_WINDOW_TYPE_UTILITY* ]] || fail "not a utility window: $type"
state=$(xprop -id "$window" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "the window is in the task bar: $state"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
[[ $actions != *MAXIMIZE* && $actions != *RESIZE* ]] || fail "the window can be resized: $actions"
[ "$(frame_origin)" = "$(((1024 - 492) / 2)) $(((768 - 581) / 2))" ] ||
  fail "the window is not centred: frame at $(frame_origin)"
icon=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
for size in 16 24 32 48 64; do
  [[ $icon == *"Icon ($size x $size)"* ]] || fail "the window has no $size px icon: $icon"
done
cmp -s "$work/1.bmp" "$expected_picture" || fail "1.bmp is not the list background"
[ -e "$work/lq.vx.lock" ] || fail "the running program holds no register lock"
store_untouched "$work/seed" || fail "the start changed the store"

readonly list_area=472x392+8+8 header_area=472x20+8+10
grab "$list_area" "$work/list-before-entry.png"

# An entry: the number field has the focus and holds 4; Tab walks groups, location, age and
# the molding date, selecting each field's text. The molding date is typed by hand, after the
# age: the due date counts from it. Enter in the date picker after it must leave it alone.
for text in 2 柱 28 2026年3月1日8时; do
  xdotool key Tab
  type_text "$text"
done
xdotool key Tab Return
click 128 512 # 录入
gbk '1---2---柱---2026年2月1日---28---3月1日' \
    '2---3---梁---2026年2月2日---28---3月2日' \
    '3---1---板---2026年2月3日---28---3月3日' \
    '4---2---柱---2026年3月1日8时---28---3月29日' >"$work/expected"
expect_store "$work/expected" "录入 did not append the entry as typed"

wait_until grab_differs "$list_area" "$work/list-before-entry.png" ||
  fail "the list did not show the new row"
screenshot "$artifacts/quorvel-window.png"

# A pressed column title looks pressed, and once released leaves the list as it was: nothing
# sorted, nothing selected.
grab "$list_area" "$work/list-before-press.png"
grab "$header_area" "$work/header-before-press.png"
xdotool mousemove --window "$window" 30 20 mousedown 1 # 试块编号
wait_until grab_differs "$header_area" "$work/header-before-press.png" ||
  fail "a pressed column title does not look pressed"
xdotool mouseup 1 mousemove --window "$window" 200 300
wait_until grab_matches "$list_area" "$work/list-before-press.png" ||
  fail "pressing a column title changed the list"

# Tick the first row with the space bar after a click on its molding-date cell, and delete it;
# the save follows the closed message.
click 190 40
xdotool key space
click 200 512 # 删除
close_box '提示' '删除' "$work/expected"
gbk '2---3---梁---2026年2月2日---28---3月2日' \
    '3---1---板---2026年2月3日---28---3月3日' \
    '4---2---柱---2026年3月1日8时---28---3月29日' >"$work/expected"
expect_store "$work/expected" "删除 did not remove the row ticked with the space bar"

mark_store
click 272 512 # 今日到期
close_box '提示' '今日到期' "$work/expected"
store_untouched "$work/expected" || fail "今日到期 changed the store"

click 344 512 # 删除到期
close_box '提示' '删除到期' "$work/expected"
gbk '3---1---板---2026年2月3日---28---3月3日' \
    '4---2---柱---2026年3月1日8时---28---3月29日' >"$work/expected"
expect_store "$work/expected" "删除到期 did not remove the row due today"

mark_store
xdotool key Escape
expect_exit_status "Esc"
store_untouched "$work/expected" || fail "closing changed the store"
expect_no_lock "Esc"

# --- second run: a second copy, moving the window, the about box and 退出 --------------------
start_program "$today"
store_untouched "$work/expected" || fail "the second start changed the store"

# A second copy on the same register says so and ends with status 1, before any window.
(cd "$work" && exec ./quorvel) >"$work/second-copy.log" 2>&1 &
second_copy=$!
pids+=("$second_copy")
close_box '提示' 'a second start'
wait_until eval '! running $second_copy' || fail "the second copy did not end"
status=0
wait "$second_copy" || status=$?
[ "$status" -eq 1 ] || fail "the second copy ended with status $status"
store_untouched "$work/expected" || fail "the second copy changed the store"
[ -e "$work/lq.vx.lock" ] || fail "the second copy removed the first one's lock"

# Presses at a point of the window and moves the pointer on in small steps while the button is
# held, until the frame follows; false when it never does. The window manager holds the
# pointer for a while after it ends a move, and takes a press in that time for itself: a
# drag that did not take is made again.
drag_moves() {
  local before step deadline=$((SECONDS + 20))
  before=$(frame_origin)
  while ((SECONDS < deadline)); do
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    for ((step = 0; step < 20; step++)); do
      xdotool mousemove_relative --sync 3 2
      [ "$(frame_origin)" = "$before" ] || { xdotool mouseup 1; return 0; }
    done
    xdotool mouseup 1
  done
  return 1
}
drag_off() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  xdotool mousemove_relative --sync 20 10 mousemove_relative --sync 20 10 mouseup 1
}
# Opens the about box and closes it. The program handles input in order, so once the box is
# there every earlier press and release has been handled, and the window manager has seen
# every move that they could have started.
# A click that the window manager took for itself is made again; one that the program took
# opens the box, which holds off the clicks after it.
about_round_trip() {
  local attempt
  for attempt in 1 2 3 4 5; do
    program_ended && fail "$1 ended the program"
    click 452 420 # 关于
    if wait_until_for 4 box_open '软件简介'; then
      close_box '软件简介' "$1"
      return 0
    fi
  done
  fail "no about box after $1"
}

drag_moves 20 421 || fail "a drag on a label did not move the window"
drag_moves 200 480 || fail "a drag on the group box did not move the window"
about_round_trip "关于"
read -r before_x before_y <<<"$(frame_origin)"
drag_off 60 420 # the number field
drag_off 452 452 # 退出, released away from it
about_round_trip "a drag off 退出"
[ "$(frame_origin)" = "$before_x $before_y" ] || fail "a drag on a field or a button moved the window"
store_untouched "$work/expected" || fail "关于 changed the store"

click 452 452 # 退出
expect_exit_status "退出"
store_untouched "$work/expected" || fail "退出 changed the store"
expect_no_lock "退出"
echo "e2e: all steps passed; screenshot in $artifacts/quorvel-window.png"
