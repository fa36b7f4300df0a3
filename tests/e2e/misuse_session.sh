#!/usr/bin/env bash
# Starts the program under Xvfb and openbox on 2 March 2026 (faketime) and works it with real
# input events only, through three mistakes a user can meet:
# - a register whose last line lacks its line end and stops after the first byte of a
#   character: the start tells it once and keeps a copy; after an entry and a restart every row
#   is there, and the stored row after it is a line of its own;
# - rows 4 and 5 deleted, and at the next start brought back through the list's context menu:
#   the next entry takes number 6, not a second 4;
# - the CSV export's file dialog given lq.vx and its question to replace the file answered yes:
#   a message names the file and lq.vx keeps every byte.
#
#   misuse_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"
readonly today='2026-03-02 10:00:00'
readonly export_title='导出为 CSV'

# The entry typed after the number field: its groups, location, age and molding date.
enter_after_number() {
  for text in 2 柱 28 2026年3月1日8时; do
    xdotool key Tab
    type_text "$text"
  done
  click 128 512 # 录入
}
entered_row() { echo "$1---2---柱---2026年3月1日8时---28---3月29日"; }

found_copies() { compgen -G "$work/lq.vx.*.found" || true; }

start_program_untold() {
  start_program "$today"
  ! box_open '提示' || fail "a message at start $1"
}

# A window of the given title other than the given one: the file dialog's question has the
# dialog's own title.
other_box_titled() { box_titled "$1" | grep -vx "$2" | head -n1; }
main_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
other_box_open() { [ -n "$(other_box_titled "$1" "$2")" ]; }

start_x_session

# --- a last line without its line end, stopping after a lead byte -----------------------------
readonly old_rows=('1---2---柱---2026年2月1日---28---3月1日'
                   '2---3---梁---2026年2月2日---28---3月2日')
readonly cut_row='3---1---板---2026年2月9日---28---3月9日'
{ gbk "${old_rows[@]}" && printf '%s' "$cut_row" | iconv -f UTF-8 -t GBK &&
  printf '\x81'; } >"$work/lq.vx"
cp "$work/lq.vx" "$work/seed"

launch_program "$today"
close_box '提示' "the start on a register ending in a lead byte" "$work/seed"
await_main_window "after the message about the lead byte"
! box_open '提示' || fail "a second message at start about the lead byte"
store_is "$work/seed" || fail "the start changed the register ending in a lead byte"
mapfile -t copies < <(found_copies)
[ "${#copies[@]}" -eq 1 ] || fail "not one copy of the register at start: ${copies[*]}"
cmp -s "${copies[0]}" "$work/seed" || fail "the copy ${copies[0]} is not the register as it was"

# The number field has the focus and holds 4. The lead byte became the mark FF FF, so that the
# line end written after it stays a line end and the new row a line of its own.
enter_after_number
{ gbk "${old_rows[@]}" && printf '%s' "$cut_row" | iconv -f UTF-8 -t GBK &&
  printf '\xFF\xFF\r\n' && gbk "$(entered_row 4)"; } >"$work/expected"
expect_store "$work/expected" "录入 did not write the lead byte as FF FF and the new row apart"
xdotool key Escape
expect_exit_status "Esc after the entry on the register ending in a lead byte"

# The next start reads the four rows back, says nothing and copies nothing: the number field
# holds 5, which the next entry stores.
start_program_untold "after the register ending in a lead byte was saved"
store_is "$work/expected" || fail "the restart changed the register"
enter_after_number
{ cat "$work/expected" && gbk "$(entered_row 5)"; } >"$work/expected-after-restart"
expect_store "$work/expected-after-restart" "after the restart 录入 did not take number 5"
mapfile -t copies < <(found_copies)
[ "${#copies[@]}" -eq 1 ] || fail "the register saved by the program was copied: ${copies[*]}"
xdotool key Escape
expect_exit_status "Esc after the restart"

# --- rows 4 and 5 deleted, brought back after a restart: the next number is 6 -----------------
readonly rows=('1---2---柱---2026年2月1日---28---3月1日'
               '2---3---梁---2026年2月2日---28---3月2日'
               '3---1---板---2026年2月3日---28---3月3日'
               '4---2---墙---2026年2月4日---28---3月4日'
               '5---1---梯---2026年2月5日---28---3月5日')
gbk "${rows[@]}" >"$work/lq.vx"
start_program_untold "on the register of five rows"

click 190 40 # the list's first row
xdotool key Down Down Down space Down space
click 200 512 # 删除
close_box '提示' "删除 of rows 4 and 5"
gbk "${rows[@]:0:3}" >"$work/expected"
expect_store "$work/expected" "删除 did not remove the ticked rows 4 and 5"
# Started again on rows 1 to 3, the number field proposes 4 until the restore.
xdotool key Escape
expect_exit_status "Esc after the deletion"
start_program_untold "after the deletion of rows 4 and 5"

xdotool mousemove --window "$window" 200 300 click 3 # the list's empty part
wait_until menu_open || fail "no context menu after the right-click"
xdotool key Return
wait_until box_active '恢复已删除的试块' || fail "Enter in the menu opened no active restore dialog"
xdotool key Return
wait_until eval '! box_open 恢复已删除的试块' || fail "Enter left the restore dialog open"
gbk "${rows[@]}" >"$work/expected"
expect_store "$work/expected" "right-click, Enter, Enter did not bring rows 4 and 5 back"
! box_open '提示' || fail "a restore that went well showed a message"

click 60 420 # the number field, its proposal kept
enter_after_number
gbk "${rows[@]}" "$(entered_row 6)" >"$work/expected"
expect_store "$work/expected" "录入 after the restore did not take number 6"

# --- the CSV export given lq.vx, its replacement confirmed --------------------------------------
cp "$work/lq.vx" "$work/seed"
ls -A "$work" >"$work/listing"
xdotool key ctrl+shift+e
wait_until box_open "$export_title" || fail "no file dialog after Ctrl+Shift+E"
file_dialog=$(box_titled "$export_title" | head -n1)
xdotool windowactivate --sync "$file_dialog"
xdotool key ctrl+a
type_text "$work/lq.vx"
xdotool key Return
wait_until other_box_open "$export_title" "$file_dialog" ||
  fail "the file dialog did not ask whether to replace lq.vx"
xdotool windowactivate --sync "$(other_box_titled "$export_title" "$file_dialog")" key y
close_box '提示' "the export over lq.vx" "$work/seed"
wait_until eval '! box_open "$export_title"' || fail "the file dialog stayed open"
# No window was active as the message came, right after the dialog: the main window takes the
# focus back all the same, and Esc below ends the program.
wait_until main_window_active || fail "the main window did not get the focus back"
store_is "$work/seed" || fail "the export over lq.vx changed it"
ls -A "$work" | cmp -s - "$work/listing" || fail "the export over lq.vx left a file beside it"

xdotool key Escape
expect_exit_status "Esc"
store_is "$work/seed" || fail "ending the program changed the register"
echo "e2e: all steps of the misuse session passed"
