#!/usr/bin/env bash
# Configures and builds the program and its tests in build/ (the developer preset: every
# warning an error).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset developer
cmake --build --preset developer
