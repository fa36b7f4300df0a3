#!/usr/bin/env bash
# Starts the program under Xvfb and openbox on Thursday 5 March 2026 (faketime) on an empty
# register and works it with real input events only: the age is typed first, then the date
# picker is stepped back by days and by a year with the arrow keys. 录入 after each change
# shows in the store file that the due date followed the molding date.
#
#   due_date_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"

# Whether the store's lines, read as UTF-8 without their line ends, match the given extended
# regular expressions one by one, and are no more.
store_lines_match() {
  local lines i=0 pattern
  mapfile -t lines < <(iconv -f GBK -t UTF-8 "$work/lq.vx" 2>/dev/null | tr -d '\r')
  ((${#lines[@]} == $#)) || return 1
  for pattern in "$@"; do
    [[ ${lines[i]} =~ ^${pattern}$ ]] || return 1
    i=$((i + 1))
  done
}
expect_lines() {
  local what=$1
  shift
  wait_until store_lines_match "$@" || {
    iconv -f GBK -t UTF-8 "$work/lq.vx" >&2 || true
    fail "$what"
  }
}

# The molding date as the start writes it (the time of day down to its last unit that is not
# zero) and as a pick writes it (the picked hour and minute: the picker holds the start's).
readonly start_time='10时([0-9]+分([0-9]+秒)?)?' pick_time='10时[0-9]+分'
readonly row1="1---2---柱---2026年3月5日$start_time---28---4月2日"
readonly row2="2---3---柱---2026年3月3日$pick_time---28---3月31日"
readonly row3="3---4---柱---2025年3月3日$pick_time---28---2025年3月31日"

start_x_session
start_program '2026-03-05 10:00:00'

# The number field has the focus and holds 1. The age goes in before any pick: the due date
# counts from the molding date that the start wrote.
for text in 2 柱 28; do
  xdotool key Tab
  type_text "$text"
done
click 128 512 # 录入
expect_lines "the first entry's due date is not counted from the start's molding date" "$row1"

# A click on the picker's day (2026年3月5日 10:00) puts its cursor there; two steps back give
# 3 March.
click 315 452 # the picker's day
xdotool key Down Down
click 128 512
expect_lines "the due date did not follow two steps back of the picker's day" "$row1" "$row2"

click 288 420
xdotool key Tab Down
click 128 512
expect_lines "the due date did not follow a step back of the picker's year" "$row1" "$row2" "$row3"

! box_open '提示' || fail "a message box is open"
cp "$work/lq.vx" "$work/expected"
xdotool key Escape
expect_exit_status "Esc"
store_is "$work/expected" || fail "closing changed the store"
echo "e2e: all steps of the due date session passed"
