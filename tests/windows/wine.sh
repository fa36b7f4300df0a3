# Sourced by the Windows tests: Wine on its own prefix, quiet, and a desktop locale.
#
# The caller sets WINEPREFIX and wine_locales (a folder for the generated locale) first.

# Wine's own messages go to its log, never into a test's verdict; no installer for .NET or a
# web engine is offered in a new prefix.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='

# Wine takes the Windows user locale from the Unix one. A Chinese desktop gives the date
# picker its Chinese long form; the C library's locale for it is generated once into a folder
# of the tests' own, so that nothing of the system's is changed.
use_wine_locale() {
  if [ ! -e "$wine_locales/zh_CN.UTF-8" ]; then
    mkdir -p "$wine_locales"
    localedef -i zh_CN -f UTF-8 "$wine_locales/zh_CN.UTF-8"
  fi
  export LOCPATH=$wine_locales LANG=zh_CN.UTF-8
  unset LC_ALL LANGUAGE
}

# Makes the prefix once; a prefix from an earlier run is reused.
ensure_wine_prefix() {
  [ -e "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
  wineserver --wait
}

# Runs the command with a private X server of its own for Wine's windows, even those that
# are drawn off screen.
with_x_display() {
  local display_file server status=0
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  server=$!
  local waited=0
  until [ -s "$display_file" ] || ((waited++ > 400)); do sleep 0.05; done
  DISPLAY=:$(head -n1 "$display_file") "$@" || status=$?
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$display_file"
  return "$status"
}
