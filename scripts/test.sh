#!/usr/bin/env bash
# Installs what is missing, checks the code's format, builds, and runs every test; then runs
# them again built with the sanitizers, and each fuzz target for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh
ctest --preset developer

# The unit and widget tests once more as a user who is neither root nor the build tree's
# owner: a test writes only where any user may, and root, whom no permission stops, would hide
# one that does not. Only root can switch users; an ordinary user's own run above is one.
# Each binary runs whole, as ctest cannot write its log into the build tree for that user.
if [ "$(id -u)" -eq 0 ]; then
  ordinary_home=$(mktemp -d)
  trap 'rm -rf "$ordinary_home"' EXIT
  chown nobody:nogroup "$ordinary_home"
  as_ordinary_user() {
    local folder=$1 binary=$2
    (cd "$folder" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
      env HOME="$ordinary_home" "./$binary" --gtest_brief=1 2>"$ordinary_home/$binary.log") ||
      { cat "$ordinary_home/$binary.log" >&2; return 1; }
  }
  as_ordinary_user build/tests core_tests
  as_ordinary_user build/tests/ui ui_tests
fi

# The suite again under AddressSanitizer and UndefinedBehaviorSanitizer; any report ends the
# run. The sanitizers preset leaves out the session and install tests (CMakePresets.json
# says why).
cmake --preset sanitizers
cmake --build --preset sanitizers
ctest --preset sanitizers

# Each fuzz target for a short, bounded time.
scripts/fuzz.sh 30
