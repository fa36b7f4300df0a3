#!/usr/bin/env bash
# Starts the program under Xvfb and openbox (faketime) on a register of three rows and edits
# the first row's specimen number in place with real input events only: two clicks open the
# editor, the new number is typed and confirmed with Enter, and Esc closes the window. The
# store file holds the edit as soon as it is confirmed, and still after the close.
#
#   number_edit_session.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

program=$1
artifacts=$2
source "$(dirname "$0")/x_session.sh"

# The first row's number cell, check box and all, in the window's client area.
readonly number_cell=56x10+10+35
grab() { import -window "$window" -crop "$number_cell" +repage "$1"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
differs_from() { grab "$work/now.png" && ! same_picture "$work/now.png" "$1"; }
# Two grabs in a row alike: the cell has been drawn anew after a change.
settled() { grab "$work/a.png" && grab "$work/b.png" && same_picture "$work/a.png" "$work/b.png"; }
editor_shown() {
  grab "$work/now.png" && ! same_picture "$work/now.png" "$work/unselected.png" &&
    ! same_picture "$work/now.png" "$work/selected.png"
}

start_x_session
# The last line without its line end makes the file differ from anything that a save writes.
gbk '1---2---柱---2026年2月1日---28---3月1日' \
    '2---3---梁---2026年2月2日---28---3月2日' \
    '3---1---板---2026年2月3日---28---3月3日' | head -c -2 >"$work/lq.vx"
cp "$work/lq.vx" "$work/seed"
start_program '2026-03-02 10:00:00'

grab "$work/unselected.png"
click 50 40 # the first row's number, away from its check box: selects the row
wait_until differs_from "$work/unselected.png" || fail "a click did not select the first row"
wait_until settled || fail "the selected row was never drawn still"
cp "$work/a.png" "$work/selected.png"
store_is "$work/seed" || fail "selecting a row changed the store"

# A click into the selected number opens its editor once a double-click's time has passed; a
# click within that time makes a double click, which opens none, and is made again.
for attempt in 1 2 3 4 5; do
  editor_shown && break
  click 50 40
  wait_until_for 5 editor_shown && break
done
editor_shown || fail "no editor opened over the first row's number"

# The editor opens with its text selected: typing replaces it.
type_text 17A
xdotool key Return
gbk '17A---2---柱---2026年2月1日---28---3月1日' \
    '2---3---梁---2026年2月2日---28---3月2日' \
    '3---1---板---2026年2月3日---28---3月3日' >"$work/expected"
expect_store "$work/expected" "the confirmed edit was not saved at once"

xdotool key Escape
expect_exit_status "Esc"
store_is "$work/expected" || fail "the store lost the edit when the window closed"
echo "e2e: all steps of the number edit session passed"
