# Sourced by the shell tests: shows the end of every non-empty log in the given folder on
# standard error, so that a failure says what the programs it ran had said.
show_logs() {
  local log
  for log in "$1"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  return 0
}
