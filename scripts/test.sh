#!/usr/bin/env bash
# Sets up, builds the sanitizer preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset asan
cmake --build --preset asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --preset asan -j "$(nproc)"
# GoogleTest's own summary, one per test program (failures were already shown above).
for program in build/asan/tests/*_tests; do
  echo "== ${program##*/}"
  "$program" --gtest_brief=1 | tail -n 3
done
