#!/usr/bin/env bash
# Starts the program under Xvfb and openbox on 2 March 2026 (faketime) beside a lab calendar
# written before the start, one of whose lines the program cannot read, and works it with real
# input events only: the start tells that line once; 休息日与上班时间…, the list's menu's last
# item, opens on today, where the space bar makes today a rest day and Enter writes the file with
# the unreadable line kept; the same again with Esc writes nothing. A row whose test window lies
# on Saturday 3月7日 is drawn in the look of a test on a rest day from the start, through both,
# and loses it once the dialog makes that Saturday a working day.
#
#   lab_calendar_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"
readonly today='2026-03-02 10:00:00'
readonly dialog_title='休息日与上班时间'
readonly calendar="$work/休息日.txt"

calendar_is() { cmp -s "$calendar" "$1"; }

# The rest-day look's colour.
readonly rest_day='#006870'
shows_rest_day() {
  due_column_pixels >"$work/column.txt"
  grep -qi "$rest_day" "$work/column.txt"
}
lacks_rest_day() { ! shows_rest_day; }
screenshot_dialog() {
  import -window "$(box_titled "$dialog_title" | head -n1)" "$artifacts/lab-calendar-dialog.png"
}

# Right-click on the list, then up from the first item round to the menu's last item (the
# register's row enables the items between); the dialog opens, the active window, with today's
# date in the month.
open_calendar_dialog() {
  xdotool mousemove --window "$window" 200 300 click 3
  wait_until menu_open || fail "no context menu after a right-click"
  xdotool key Up Return
  wait_until box_active "$dialog_title" || fail "no active \"$dialog_title\" dialog $1"
}

gbk '每周休息：星期六 星期日' '上班时间：8:00-18:00' '2026年10月1日 休息' '2026年10月10日 上班' \
  '十月一日放假' >"$calendar"
cp "$calendar" "$work/seed"
# 7 days from Saturday 2月28日 9:00: the test counts on Saturday 3月7日 from 3:00 to 15:00.
gbk '1---2---柱---2026年2月28日9时0分---7---3月7日' >"$work/lq.vx"

start_x_session
launch_program "$today"
close_box '提示' "the start on a calendar with an unreadable line"
await_main_window "after the message about the calendar"
! box_open '提示' || fail "a second message at start"
wait_until shows_rest_day || fail "the Saturday's row is not drawn as a test on a rest day"
calendar_is "$work/seed" || fail "the start changed the calendar"

open_calendar_dialog "from the menu"
xdotool key space
screenshot_dialog
xdotool key Return
wait_until box_closed "$dialog_title" || fail "Enter did not close the dialog"
gbk '每周休息：星期六 星期日' '上班时间：8:00-18:00' '2026年3月2日 休息' '2026年10月1日 休息' \
  '2026年10月10日 上班' '十月一日放假' >"$work/expected"
wait_until calendar_is "$work/expected" || {
  iconv -f GBK -t UTF-8 "$calendar" >&2 || true
  fail "Enter did not write today as a rest day with the unreadable line kept"
}

open_calendar_dialog "the second time"
xdotool key space Escape
wait_until box_closed "$dialog_title" || fail "Esc did not close the dialog"
sleep 1
calendar_is "$work/expected" || fail "Esc changed the calendar"
! box_open '提示' || fail "a message after the dialog"
shows_rest_day || fail "the Saturday's row lost its look without a change of the calendar"

# Five days on from today is the Saturday: made a working day, the row loses its look.
open_calendar_dialog "the third time"
xdotool key Right Right Right Right Right space Return
wait_until box_closed "$dialog_title" || fail "Enter did not close the dialog the third time"
wait_until grep -q "$(printf '2026年3月7日 上班' | iconv -f UTF-8 -t GBK)" "$calendar" ||
  fail "the Saturday was not written as a working day"
wait_until lacks_rest_day || fail "the row keeps the rest-day look on a working Saturday"

xdotool windowactivate --sync "$window" key Escape
expect_exit_status "Esc"
echo "e2e: all steps of the lab calendar session passed; the dialog in $artifacts/lab-calendar-dialog.png"
