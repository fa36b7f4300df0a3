#!/usr/bin/env bash
# Starts the program under Xvfb and openbox on 2 March 2026 (faketime) and works it with real
# input events only: Ctrl+P in the number field opens the print preview of today's press sheet;
# Ctrl+Shift+E in an entry field opens the export's file dialog, which proposes the register's
# name for today in the documents folder, and the export writes the file chosen there. Leaves a
# screenshot of the preview behind.
#
#   paper_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"

start_x_session

gbk '1---2---柱,梁---2026年2月1日---28---3月1日' \
    '2---3---梁---2026年2月2日---28---3月2日' \
    '3---1---板---2026年2月3日---28---3月3日' >"$work/lq.vx"
cp "$work/lq.vx" "$work/seed"
mkdir -p "$HOME/Documents" "$work/chosen"
gbk '试块编号,组数,部位,成型日期,龄期,到期时间,到期状态,试验时间窗起,试验时间窗止' \
    '1,2,"柱,梁",2026年2月1日,28,3月1日,已逾期 1 天,,' \
    '2,3,梁,2026年2月2日,28,3月2日,今天到期,,' \
    '3,1,板,2026年2月3日,28,3月3日,1 天后到期,,' >"$work/expected.csv"

start_program '2026-03-02 10:00:00'

# Waits for the program's window of the given title and makes it the active one.
activate_titled() {
  wait_until box_open "$1" || fail "no window \"$1\" after $2"
  xdotool windowactivate --sync "$(box_titled "$1" | head -n1)"
}
box_gone() { ! box_open "$1"; }
main_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
# Waits for the window of the given title to go, and the main window to have the focus again.
expect_gone() {
  wait_until box_gone "$1" || fail "the window \"$1\" stayed open"
  wait_until main_window_active || fail "the main window did not get the focus back after \"$1\""
}

# --- Ctrl+P, the focus in the number field -------------------------------------------------
xdotool key ctrl+p
activate_titled '打印今日试压单' 'Ctrl+P'
import -window "$(box_titled '打印今日试压单' | head -n1)" "$artifacts/press-sheet-preview.png"
xdotool key Escape
expect_gone '打印今日试压单'
program_ended && fail "closing the preview ended the program"

# --- Ctrl+Shift+E, still in the number field: the proposed name as it is -------------------
readonly proposed="$HOME/Documents/试块登记表-20260302.csv"
xdotool key ctrl+shift+e
activate_titled '导出为 CSV' 'Ctrl+Shift+E in the number field'
xdotool key Return
wait_until cmp -s "$proposed" "$work/expected.csv" || fail "the export did not write $proposed"
expect_gone '导出为 CSV'

# --- Ctrl+Shift+E in the location field: a file named in the dialog ------------------------
click 60 452 # the location field
xdotool key ctrl+shift+e
activate_titled '导出为 CSV' 'Ctrl+Shift+E in the location field'
xdotool key ctrl+a
type_text "$work/chosen/登记表"
xdotool key Return
wait_until cmp -s "$work/chosen/登记表.csv" "$work/expected.csv" ||
  fail "the export did not write the file named in the dialog"
expect_gone '导出为 CSV'
! box_open '提示' || fail "a message after the exports"

xdotool key Escape
expect_exit_status "Esc"
store_is "$work/seed" || fail "printing or exporting changed the store"
echo "e2e: all steps of the paper session passed; preview in $artifacts/press-sheet-preview.png"
