# Sourced by the session tests: a private X server with a real window manager, the program
# started in a directory of its own under a fixed date, and helpers that drive it with real
# input events and wait for conditions, never for a fixed time.
#
# The sourcing script sets program (the built executable) and artifacts (a directory for
# screenshots), then calls start_x_session. It gets $work, the program's directory.

readonly title='Quorvel  Halvaren ---- Venlor'

# xdotool types and iconv converts Chinese text only in a UTF-8 locale; the caller's locale
# may be anything, or none at all.
export LC_ALL=C.UTF-8
unset LANG LANGUAGE

for tool in Xvfb xdpyinfo openbox xdotool xmodmap xprop xwininfo import compare faketime iconv \
  cmp; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
mkdir -p "$artifacts" "$work/home"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # faketime names its shared memory by its own process id and leaves it behind when it is
  # killed; a later faketime given the same id would then refuse to start.
  for pid in "${pids[@]}"; do
    wait_until_for 10 gone "$pid" || true
    rm -f "/dev/shm/sem.faketime_sem_$pid" "/dev/shm/faketime_shm_$pid"
  done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../support/show_logs.sh"
fail() {
  echo "e2e: $*" >&2
  import -window root "$artifacts/e2e-failure-$(basename "$0" .sh).png" 2>/dev/null || true
  show_logs "$work"
  exit 1
}

# Polls a command every twentieth of a second for up to the given number of seconds.
wait_until_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}
wait_until() { wait_until_for 20 "$@"; }

gbk() { printf '%s\r\n' "$@" | iconv -f UTF-8 -t GBK; }

running() { kill -0 "$1" 2>/dev/null; }
gone() { ! running "$1"; }

# openbox announces itself on the root window before it has finished starting; a window
# mapped in between may never be managed. It runs its start-up command only once it has.
wm_ready() { [ -e "$work/openbox-ready" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# --- the X session -------------------------------------------------------------------------
start_x_session() {
  export HOME=$work/home
  unset WAYLAND_DISPLAY
  # Without -noreset the server would drop the keys mapped for typing whenever its last
  # client leaves, as between two runs of the program.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_until test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$work/display")
  # A window manager started before the server answers gives up at once.
  wait_until xdpyinfo >/dev/null 2>&1 || fail "the X server did not answer"
  local attempt
  for attempt in 1 2 3; do
    rm -f "$work/openbox-ready"
    openbox --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
    local wm=$!
    pids+=("$wm")
    wait_until eval 'wm_ready || ! running '"$wm" && running "$wm" && return 0
    kill "$wm" 2>/dev/null || true
  done
  fail "openbox did not take the screen"
}

# --- typing --------------------------------------------------------------------------------
# xdotool types a character that the keymap lacks by remapping a spare key for it and back
# again, and a busy program reads such keys under a later mapping: characters come out
# wrong or not at all. Each such character gets a spare key of its own, once, for the whole
# session.
mapped_characters=
type_text() {
  local text=$1 char keysym i
  for ((i = 0; i < ${#text}; i++)); do
    char=${text:i:1}
    [[ $char == [[:ascii:]] || $mapped_characters == *"$char"* ]] && continue
    local spare
    spare=$(xmodmap -pke | awk '$2 > 8 && NF == 3 && !found {print $2; found = 1}')
    [ -n "$spare" ] || fail "no spare key left for $char"
    keysym=$(printf 'U%04X' "'$char")
    xmodmap -e "keycode $spare = $keysym"
    mapped_characters+=$char
  done
  xdotool type --delay 120 "$text"
}

# --- the program ---------------------------------------------------------------------------
store_is() { cmp -s "$work/lq.vx" "$1"; }
expect_store() {
  wait_until store_is "$1" || {
    iconv -f GBK -t UTF-8 "$work/lq.vx" >&2 || true
    fail "$2"
  }
}

app_pid=
window=
# Starts the program from its directory at the given local time (faketime's form).
launch_program() {
  cp "$program" "$work/quorvel"
  # As on a Chinese desktop: the fonts' choice of CJK glyphs follows LANG. Where the C
  # library lacks that locale, Qt keeps UTF-8 text all the same.
  (cd "$work" && exec env -u LC_ALL LANG=zh_CN.UTF-8 \
    faketime --exclude-monotonic "$1" ./quorvel) >"$work/program.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
}

# One look for the main window. xdotool's own waiting search ends in an X error, or hangs,
# when another window closes while it looks, so each look is short and may fail.
find_main_window() {
  window=$(timeout 5 xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) ||
    true
  [ -n "$window" ]
}

# Waits for the main window to be shown, for up to a minute (twenty seconds were once too
# few on this machine with four other jobs running), and activates it.
await_main_window() {
  wait_until_for 60 find_main_window || fail "the main window did not appear${1:+ $1}"
  xdotool windowactivate --sync "$window"
}

start_program() {
  launch_program "$1"
  await_main_window
}

# Whether the program has ended: gone, or a zombie waiting for its status to be read.
program_ended() {
  local state
  state=$(ps -o stat= -p "$app_pid") || return 0
  [[ $state == Z* ]]
}

# Waits for the program to end and checks its exit status.
expect_exit_status() {
  wait_until program_ended || fail "the program did not end ($1)"
  local status=0
  wait "$app_pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The class of the program's windows; Wine names it after the executable instead.
program_class='^quorvel$'

# The program's visible window, other than the main one, with the given title. Titles are
# read as UTF-8 from _NET_WM_NAME, which xdotool's name search does not match reliably.
box_titled() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --class "$program_class" 2>/dev/null); do
    [ "$candidate" != "$window" ] || continue
    xprop -id "$candidate" _NET_WM_NAME 2>/dev/null | grep -qF "= \"$1\"" && echo "$candidate"
  done
  return 0
}
box_open() { [ -n "$(box_titled "$1")" ]; }
# Whether the window of the given title is the active one.
box_active() {
  local box
  box=$(box_titled "$1" | head -n1)
  [ -n "$box" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ]
}
# The program's open context menu: a window of its own that no window manager handles.
menu_open() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --class "$program_class" 2>/dev/null); do
    xwininfo -id "$candidate" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
box_closed() { ! box_open "$1"; }

# Waits for the message box of the given title, checks that the store is as given while it is
# open (when given), then closes it with the key of its OK button.
close_box() {
  wait_until box_open "$1" || fail "no message box \"$1\" after $2"
  [ -z "${3:-}" ] || store_is "$3" || fail "the store changed while \"$1\" was open after $2"
  xdotool windowactivate --sync "$(box_titled "$1" | head -n1)" key Return
  wait_until box_closed "$1" || fail "the box \"$1\" stayed open after $2"
}

# The top-left corner of the window's frame on the screen.
frame_origin() {
  local x y extents
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r left _ top _ <<<"$extents"
  echo "$((x - left)) $((y - top))"
}

# Saves the window's frame (title bar and all) as a picture.
# The pixels of the record list's due-date column below its header, as ImageMagick's text, one
# pixel a line, top row first. The column is the list's last, between its last two grid lines;
# its place follows the widths the list gave the columns for its font. A grid line is the
# colour that, through the whole height of the first row, fills the most pixel columns: text
# is shorter than the row, and the stripes behind it change colour within it.
due_column_pixels() {
  local first_row=472x19+8+33 list_left=8 column
  column=$(import -window "$window" -crop "$first_row" +repage -depth 8 txt:- | awk '
    NR > 1 {
      split($1, at, ","); x = at[1]
      if (!(x in colour)) colour[x] = $3
      else if (colour[x] != $3) mixed[x] = 1
    }
    END {
      for (x in colour) if (!(x in mixed)) { lines[colour[x]]++; at_x[colour[x]] = at_x[colour[x]] " " x }
      for (c in lines) if (lines[c] > lines[grid]) grid = c
      n = split(at_x[grid], xs, " ")
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (xs[j] + 0 < xs[i] + 0) { t = xs[i]; xs[i] = xs[j]; xs[j] = t }
      if (n >= 2) print xs[n] - xs[n - 1] - 1 "x360+" xs[n - 1] + 1 + '"$list_left"' "+32"
    }')
  [ -n "$column" ] && import -window "$window" -crop "$column" +repage -depth 8 txt:-
}

screenshot() {
  local x y
  read -r x y <<<"$(frame_origin)"
  import -window root -crop "488x578+$x+$y" +repage "$1"
}
