#!/usr/bin/env bash
# Starts the program under Xvfb and openbox on 2 March 2026 (faketime) on a register that holds
# a zero byte in one cell, and works it with real input events only: nothing is said at start,
# an entry keeps every row and the zero byte, nothing is copied, and 删除到期 takes the row with
# the zero byte to the deletion log byte for byte.
#
#   zero_byte_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"
readonly today='2026-03-02 10:00:00'

# The GBK bytes of the texts, then one zero byte, without a line end.
gbk_then_zero() { printf '%s' "$1" | iconv -f UTF-8 -t GBK && printf '\0'; }

# Starts the program and checks that it says nothing about the register.
start_program_untold() {
  start_program "$today"
  ! box_open '提示' || fail "a message at start on the register with a zero byte"
}

start_x_session

# The second row's location is 梁 followed by a zero byte; that row is due today.
{ gbk '1---2---柱---2026年2月1日---28---3月1日' &&
  gbk_then_zero '2---3---梁' &&
  gbk '---2026年2月2日---28---3月2日' '3---1---板---2026年2月3日---28---3月3日'; } >"$work/lq.vx"
cp "$work/lq.vx" "$work/seed"
start_program_untold
store_is "$work/seed" || fail "the start changed the register"

# The number field has the focus and holds 4: the rows after the zero byte were read too.
for text in 2 柱 28 2026年3月1日8时; do
  xdotool key Tab
  type_text "$text"
done
click 128 512 # 录入
{ cat "$work/seed" && gbk '4---2---柱---2026年3月1日8时---28---3月29日'; } >"$work/expected"
expect_store "$work/expected" "录入 did not keep every row and the zero byte"
copies=("$work"/lq.vx.*.found)
[ ! -e "${copies[0]}" ] || fail "a register kept whole was copied: ${copies[*]}"

xdotool key Escape
expect_exit_status "Esc"

# --- the next start, and 删除到期 --------------------------------------------------------
cp "$work/lq.vx" "$work/seed"
start_program_untold
click 344 512 # 删除到期
close_box '提示' '删除到期' "$work/seed"
gbk '1---2---柱---2026年2月1日---28---3月1日' '3---1---板---2026年2月3日---28---3月3日' \
  '4---2---柱---2026年3月1日8时---28---3月29日' >"$work/expected"
expect_store "$work/expected" "删除到期 did not remove the due row, or changed the others"
{ gbk_then_zero '2---3---梁' && gbk '---2026年2月2日---28---3月2日'; } >"$work/expected-log-row"
tail -n +2 "$work/已删除的试块记录.txt" | cmp -s - "$work/expected-log-row" ||
  fail "the deletion log does not hold the row with the zero byte byte for byte"

xdotool key Escape
expect_exit_status "Esc"
echo "e2e: all steps of the zero byte session passed"
