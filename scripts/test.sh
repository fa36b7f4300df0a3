#!/usr/bin/env bash
# Installs what is missing, checks the code's format, builds, and runs every test; then runs
# them again built with the sanitizers, and each fuzz target for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh
ctest --preset developer

# The suite again under AddressSanitizer and UndefinedBehaviorSanitizer; any report ends the
# run. The sanitizers preset leaves out the session and install tests (CMakePresets.json
# says why).
cmake --preset sanitizers
cmake --build --preset sanitizers
ctest --preset sanitizers

# Each fuzz target for a short, bounded time.
scripts/fuzz.sh 30
