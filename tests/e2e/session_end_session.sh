#!/usr/bin/env bash
# Ends the program under Xvfb and openbox with each of SIGTERM, SIGHUP and SIGINT, as a logout,
# a shutdown or kill would: once with an entry typed but not entered, once while the box of a
# deletion is open. Each time the exit status is 0, the register lock is gone, and the
# store file has its bytes and its modification time, and no deletion log was written.
#
#   session_end_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"
readonly today='2026-03-02 10:00:00'

mark_store() { touch -d '2001-01-01 00:00:00' "$work/lq.vx"; }
store_untouched() {
  store_is "$work/seed" && [ "$(stat -c %Y "$work/lq.vx")" = "$(date -d '2001-01-01 00:00:00' +%s)" ]
}
expect_ended_cleanly() {
  expect_exit_status "$1"
  store_untouched || fail "$1 changed the store"
  [ ! -e "$work/lq.vx.lock" ] || fail "$1 left the register lock behind"
  [ ! -e "$work/已删除的试块记录.txt" ] || fail "$1 wrote the deletion log"
}

# faketime runs the program as its child and passes its exit status on: the signal goes to
# the program itself.
signal_program() { kill -s "$1" "$(pgrep -P "$app_pid" -x quorvel)"; }

start_x_session
gbk '1---2---柱---2026年2月1日---28---3月1日' \
    '2---3---梁---2026年2月2日---28---3月2日' >"$work/lq.vx"
cp "$work/lq.vx" "$work/seed"
mark_store

for signal in TERM HUP INT; do
  # An entry typed but not entered.
  start_program "$today"
  [ -e "$work/lq.vx.lock" ] || fail "the running program holds no register lock"
  xdotool key Tab
  type_text 7
  xdotool key Tab
  type_text B9
  signal_program "$signal"
  expect_ended_cleanly "SIG$signal"

  # The box that 删除 shows before it writes the log and the store.
  start_program "$today"
  click 190 40
  xdotool key space
  click 200 512 # 删除
  wait_until box_open '提示' || fail "no box after 删除"
  signal_program "$signal"
  expect_ended_cleanly "SIG$signal with the box of 删除 open"
done
