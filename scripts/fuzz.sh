#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and undefined-behaviour
# sanitizers in build-fuzz/ (the fuzz preset), then runs each for the given number of seconds
# (default 60). New inputs that the fuzzer finds go to fuzz-corpus-work/<target>; the seeds in
# fuzz/corpus/<target> are only read. A crash, leak or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The targets as fuzz/CMakeLists.txt lists them.
mapfile -t targets <build-fuzz/fuzz/targets.txt

for target in "${targets[@]}"; do
  mkdir -p "fuzz-corpus-work/$target"
  echo "== fuzz_$target for ${seconds}s"
  UBSAN_OPTIONS=print_stacktrace=1 build-fuzz/fuzz/"fuzz_$target" \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="fuzz-corpus-work/$target-" \
    "fuzz-corpus-work/$target" "fuzz/corpus/$target" 2>&1 | { grep -vE '^#[0-9]+\s+(NEW|REDUCE|pulse)' || true; }
done
