#!/usr/bin/env bash
# Starts the program under Xvfb and openbox (faketime) on a register with one row in each due
# state and checks with real input events only what the record list shows: every due-date
# cell in its state's colour, a tooltip over one, 删除到期 taking exactly the row drawn as due
# today, and the states moving on at midnight without any input. Leaves screenshots of the
# window behind.
#
#   due_states_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"

# The colours of the states; a later date is drawn black like every other cell.
readonly overdue='#B00020' today='#9E4200' soon='#0054A6' later='#000000' never='#7030A0'

# The pixels of the due-date column, one line each, top row first.
read_due_column() {
  due_column_pixels >"$work/column.txt"
}
# The topmost line of the due-date column on which the colour shows, or nothing.
top_of() {
  awk -v colour="$1" 'index(toupper($0), colour) { split($1, at, "[,:]"); print at[2]; exit }' \
    "$work/column.txt"
}
# Whether the colours stand in the due-date column in the given order, top down.
states_in_order() {
  read_due_column
  local previous=-1 colour y
  for colour in "$@"; do
    y=$(top_of "$colour")
    [ -n "$y" ] && [ "$y" -gt "$previous" ] || return 1
    previous=$y
  done
}
lacks_colour() { read_due_column && [ -z "$(top_of "$1")" ]; }

tooltip_shown() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --class '^quorvel$' 2>/dev/null); do
    xprop -id "$candidate" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
  done
  return 1
}

start_x_session

# --- one row in each state on 2 March 2026 -------------------------------------------------
gbk '1---2---柱---2026年1月31日8时0分---28---2月28日' \
    '2---3---梁---2026年2月2日9时5分---28---3月2日' \
    '3---1---板---2026年2月4日10时0分---28---3月4日' \
    '4---2---柱---2026年3月2日9时30分---28---3月30日' \
    '5---3---梁---2026年1月2日8时0分---100---7月85日' \
    '6---1---板---2025年2月2日9时0分---28---2025年3月2日' >"$work/lq.vx"
start_program '2026-03-02 10:00:00'

wait_until states_in_order "$overdue" "$today" "$soon" "$later" "$never" ||
  fail "the due-date cells are not drawn overdue, today, soon, later, never found"
screenshot "$artifacts/due-states-window.png"

# Hovering the overdue date shows its tooltip.
xdotool mousemove --window "$window" 440 $((32 + $(top_of "$overdue") + 4))
wait_until tooltip_shown || fail "no tooltip over an overdue due date"
screenshot "$artifacts/due-states-tooltip.png"
xdotool mousemove --window "$window" 300 300

click 272 512 # 今日到期
close_box '提示' '今日到期'

# 删除到期 takes exactly the row drawn as due today; last year's date on today's day stays.
click 344 512
close_box '提示' '删除到期'
gbk '1---2---柱---2026年1月31日8时0分---28---2月28日' \
    '3---1---板---2026年2月4日10时0分---28---3月4日' \
    '4---2---柱---2026年3月2日9时30分---28---3月30日' \
    '5---3---梁---2026年1月2日8时0分---100---7月85日' \
    '6---1---板---2025年2月2日9时0分---28---2025年3月2日' >"$work/expected"
expect_store "$work/expected" "删除到期 did not remove exactly the row drawn as due today"
wait_until lacks_colour "$today" || fail "a row is still drawn as due today after 删除到期"

xdotool key Escape
expect_exit_status "Esc"

# --- midnight: the states move on without any input ----------------------------------------
# Molded without an hour, so that midnight alone moves the states; no test window holds them.
gbk '1---2---柱---2026年2月2日---28---3月2日' \
    '2---3---梁---2026年2月3日---28---3月3日' \
    '3---1---板---2026年2月6日---28---3月6日' >"$work/lq.vx"
start_program '2026-03-02 23:59:47'
wait_until states_in_order "$today" "$soon" "$later" ||
  fail "before midnight the rows are not drawn today, soon, later"
wait_until states_in_order "$overdue" "$today" "$soon" ||
  fail "after midnight the rows are not drawn overdue, today, soon"
xdotool key Escape
expect_exit_status "Esc after midnight"

echo "e2e: all steps passed; screenshots in $artifacts/due-states-*.png"
