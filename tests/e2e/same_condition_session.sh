#!/usr/bin/env bash
# Starts the program under Xvfb and openbox on 2 March 2026 (faketime) with a same-condition
# group molded on 5 February (600℃·d, its cell still the estimate) and the temperature record
# at 25 ℃ from then on, 26 and 27 February missing. Through the list's context menu and
# 日平均温度… the two days are typed with real key presses: after the first the cell stays the
# estimate (the sum stops at the missing day), after the second it becomes 2月28日, the day
# the sum reaches 600 (the 24th day).
#
#   same_condition_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"
readonly dialog_title='日平均温度'
readonly record="$work/日平均温度.txt"

readonly other='2---1---柱---2026年2月20日9时0分---28---3月20日'
readonly estimated="1---1---板---2026年2月5日9时0分---600℃·d---约3月1日"
readonly reached="1---1---板---2026年2月5日9时0分---600℃·d---2月28日"

record_holds() { iconv -f GBK -t UTF-8 "$record" 2>/dev/null | tr -d '\r' | grep -qx "$1"; }

start_x_session
gbk "$estimated" "$other" >"$work/lq.vx"
for day in $(seq 5 28); do
  [ "$day" = 26 ] || [ "$day" = 27 ] || gbk "2026年2月${day}日 25.0"
done >"$record"
start_program '2026-03-02 10:00:00'
! box_open '提示' || fail "the start told of a record it could read"

# The menu's second item, 日平均温度…; the dialog opens on today's mean, the last row.
xdotool mousemove --window "$window" 200 300 click 3
wait_until menu_open || fail "no context menu after a right-click"
xdotool key Down Return
wait_until box_active "$dialog_title" || fail "日平均温度… opened no active dialog"

# Up four rows to 26 February; typing starts the cell's editor, Enter writes the day.
xdotool key Up Up Up Up
type_text '25'
xdotool key Return
wait_until record_holds '2026年2月26日 25.0' || fail "the first day typed was not written"
gbk "$estimated" "$other" >"$work/expected"
store_is "$work/expected" || fail "the register changed before the total was reached"

xdotool key Down
type_text '25'
xdotool key Return
wait_until record_holds '2026年2月27日 25.0' || fail "the second day typed was not written"
gbk "$reached" "$other" >"$work/expected"
expect_store "$work/expected" "the cell did not become the day the total was reached"

xdotool key Escape
wait_until eval '! box_open "$dialog_title"' || fail "Esc left the dialog open"
! box_open '提示' || fail "a message box is open"
xdotool windowactivate --sync "$window" key Escape
expect_exit_status "Esc"
store_is "$work/expected" || fail "closing changed the store"
echo "e2e: all steps of the same-condition session passed"
