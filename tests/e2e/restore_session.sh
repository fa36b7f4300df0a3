#!/usr/bin/env bash
# Starts the program under Xvfb and openbox on 2 March 2026 (faketime) and works it with real
# input events only: a row ticked and deleted comes back through the list's context menu, opened
# by a right-click, by the menu key and by Shift+F10, each time with Enter for the menu's first
# item and Enter for the dialog's default button; Esc in the dialog changes nothing. The store
# file's bytes are checked after every step, and the deletion log at the end.
#
#   restore_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"
readonly today='2026-03-02 10:00:00'
readonly dialog_title='恢复已删除的试块'
readonly deletion_log="$work/已删除的试块记录.txt"

readonly rows=('1---2---柱---2026年2月1日---28---3月1日'
               '2---3---梁---2026年2月2日---28---3月2日'
               '3---1---板---2026年2月3日---28---3月3日')


# Ticks the list's first row with the space bar and deletes it; the store must then hold the
# given rows.
delete_first_row() {
  click 190 40
  xdotool key space
  click 200 512 # 删除
  close_box '提示' "删除 $1"
  gbk "${@:2}" >"$work/expected"
  expect_store "$work/expected" "删除 did not remove the ticked row ($1)"
}

# Opens the context menu by the given means, checks that it is open and nothing else is, then
# Enter takes its first item, and the dialog opens, the active window, for the given key.
through_menu_and_dialog() {
  local means=$1 key=$2
  case $means in
    right-click) xdotool mousemove --window "$window" 200 300 click 3 ;;
    *)
      click 200 300 # the list's empty part: the list takes the focus
      xdotool key "$means"
      ;;
  esac
  wait_until menu_open || fail "no context menu after $means"
  ! box_open "$dialog_title" || fail "the dialog opened without Enter after $means"
  xdotool key Return
  wait_until box_active "$dialog_title" || fail "Enter in the menu after $means opened no active dialog"
  menu_open && fail "the menu stayed open after Enter ($means)"
  xdotool key "$key"
  wait_until eval '! box_open "$dialog_title"' || fail "$key left the dialog open ($means)"
}

start_x_session
gbk "${rows[@]}" >"$work/lq.vx"
start_program "$today"

delete_first_row "of row 1" "${rows[1]}" "${rows[2]}"
through_menu_and_dialog right-click Return
gbk "${rows[1]}" "${rows[2]}" "${rows[0]}" >"$work/expected"
expect_store "$work/expected" "right-click, Enter, Enter did not bring the row back at the end"
! box_open '提示' || fail "a restore that went well showed a message"

delete_first_row "of row 2" "${rows[2]}" "${rows[0]}"
through_menu_and_dialog Menu Return
gbk "${rows[2]}" "${rows[0]}" "${rows[1]}" >"$work/expected"
expect_store "$work/expected" "the menu key, Enter, Enter did not bring the row back"

delete_first_row "of row 3" "${rows[0]}" "${rows[1]}"
cp "$deletion_log" "$work/log-before-esc"
through_menu_and_dialog shift+F10 Escape
store_is "$work/expected" || fail "Esc in the dialog changed the store"
cmp -s "$deletion_log" "$work/log-before-esc" || fail "Esc in the dialog changed the deletion log"
through_menu_and_dialog shift+F10 Return
gbk "${rows[0]}" "${rows[1]}" "${rows[2]}" >"$work/expected"
expect_store "$work/expected" "Shift+F10, Enter, Enter did not bring the row back"

# The log keeps the whole history: each deletion, then each restore under its own heading.
headings=$(iconv -f GBK -t UTF-8 "$deletion_log" | grep -o '^2026年3月2日10时[0-9时分秒]* .*' |
  sed 's/^[^ ]* //' | tr -d '\r' | tr '\n' ' ')
[ "$headings" = "删除 恢复 删除 恢复 删除 恢复 " ] || fail "the log's headings read: $headings"
gbk "${rows[2]}" >"$work/expected-log-tail"
tail -n 1 "$deletion_log" | cmp -s - "$work/expected-log-tail" ||
  fail "the log does not end with the restored row"

xdotool key Escape
expect_exit_status "Esc"
echo "e2e: all steps of the restore session passed"
