#!/usr/bin/env bash
# Starts the program under Xvfb and openbox on 2 March 2026 (faketime) on registers that other
# programs had re-saved, and works it with real input events only: a register whose line ends
# were turned into bare line feeds keeps all its rows through an entry; a register saved in
# UTF-8 loses its due row to 删除到期, is GBK afterwards, and the deletion log holds the row.
#
#   foreign_store_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"
readonly today='2026-03-02 10:00:00'

# Starts the program and closes the one message that the start shows about the store file,
# before the window appears; no second one may follow.
start_program_told() {
  launch_program "$today"
  close_box '提示' "the start on a register with $1"
  await_main_window "after the message about $1"
  ! box_open '提示' || fail "a second message at start about $1"
}

readonly rows=('1---2---柱---2026年2月1日---28---3月1日'
               '2---3---梁---2026年2月2日---28---3月2日'
               '3---1---板---2026年2月3日---28---3月3日')

start_x_session

# --- a register whose line ends another program turned into bare line feeds ----------------
gbk "${rows[@]}" | tr -d '\r' >"$work/lq.vx"
cp "$work/lq.vx" "$work/seed"
start_program_told "bare line feeds"
store_is "$work/seed" || fail "the start changed the register with bare line feeds"

# The number field has the focus and holds 4: all three rows were read.
for text in 2 柱 28 2026年3月1日8时; do
  xdotool key Tab
  type_text "$text"
done
click 128 512 # 录入
gbk "${rows[@]}" '4---2---柱---2026年3月1日8时---28---3月29日' >"$work/expected"
expect_store "$work/expected" "录入 did not keep every row of the register with bare line feeds"

xdotool key Escape
expect_exit_status "Esc"

# --- a register another program saved in UTF-8, with the byte-order mark -------------------
{ printf '\xEF\xBB\xBF' && printf '%s\r\n' "${rows[@]}"; } >"$work/lq.vx"
cp "$work/lq.vx" "$work/seed"
start_program_told "UTF-8"

click 344 512 # 删除到期
close_box '提示' '删除到期' "$work/seed"
gbk "${rows[0]}" "${rows[2]}" >"$work/expected"
expect_store "$work/expected" "删除到期 did not leave the other rows in GBK"

# The log: a heading with the date, the time and the button, then the row as it was saved.
heading=$(head -n1 "$work/已删除的试块记录.txt" | iconv -f GBK -t UTF-8) ||
  fail "the deletion log is missing or not GBK"
[[ $heading =~ ^2026年3月2日10时[0-9时分秒]*\ 删除到期$'\r'$ ]] ||
  fail "the deletion log's heading reads: $heading"
gbk "${rows[1]}" >"$work/expected-log-row"
tail -n +2 "$work/已删除的试块记录.txt" | cmp -s - "$work/expected-log-row" ||
  fail "the deletion log does not hold the removed row byte for byte"

xdotool key Escape
expect_exit_status "Esc"
echo "e2e: all steps of the foreign store session passed"
