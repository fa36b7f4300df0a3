#!/usr/bin/env bash
# Starts the program under Xvfb and openbox with faketime's clock a few seconds before a test
# window closes, and checks that the record list draws the row overdue once it has closed,
# without any input; a row whose window is still open stays today's. Leaves a screenshot.
#
#   test_window_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"

readonly overdue='#B00020' today='#9E4200'

# The topmost line of the due-date column on which the colour shows, or nothing.
top_of() {
  due_column_pixels |
    awk -v colour="$1" 'index(toupper($0), colour) { split($1, at, "[,:]"); print at[2]; exit }'
}
# Whether the list shows today's colour and no overdue one.
all_today() { [ -n "$(top_of "$today")" ] && [ -z "$(top_of "$overdue")" ]; }
# Whether the first row is drawn overdue and the second, below it, today.
first_overdue_second_today() {
  local first second
  first=$(top_of "$overdue")
  second=$(top_of "$today")
  [ -n "$first" ] && [ -n "$second" ] && [ "$first" -lt "$second" ]
}

start_x_session

# 3 days from 2月27日 11:00: the test counts from 9:00 to 13:00 on 3月2日. 28 days from
# 2月2日 12:00: from 3月1日 16:00 to 3月3日 08:00.
gbk '1---2---柱---2026年2月27日11时0分---3---3月2日' \
    '2---3---梁---2026年2月2日12时0分---28---3月2日' >"$work/lq.vx"
start_program '2026-03-02 12:59:40'

wait_until all_today || fail "before 13:00 the rows are not drawn today"
# No input from here on: the list is drawn again when the window closes.
wait_until_for 40 first_overdue_second_today ||
  fail "once the first row's window has closed it is not drawn overdue above a row due today"
screenshot "$artifacts/test-window-closed.png"

xdotool key Escape
expect_exit_status "Esc"

echo "e2e: all steps passed; screenshot in $artifacts/test-window-closed.png"
