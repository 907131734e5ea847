#!/usr/bin/env bash
# Sets up, builds the sanitizer preset and runs every test once: the test programs run side by side,
# each as one GoogleTest run, and the log ends with GoogleTest's summary of each program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-layers.sh
cmake --preset asan
cmake --build --preset asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

logs=build/asan/test-logs
rm -rf "$logs"
mkdir -p "$logs"
programs=(build/asan/tests/*_tests)
pids=()
for program in "${programs[@]}"; do
  "$program" --gtest_brief=1 >"$logs/${program##*/}.log" 2>&1 &
  pids+=($!)
done

failed=()
for i in "${!programs[@]}"; do
  if ! wait "${pids[$i]}"; then
    failed+=("${programs[$i]##*/}")
  fi
done

# A failing program's whole output first, so the failures can be read above the summaries.
for name in "${failed[@]}"; do
  echo "== $name failed:"
  cat "$logs/$name.log"
done
for program in "${programs[@]}"; do
  name=${program##*/}
  echo "== $name"
  grep -E '^\[(==========|  PASSED  |  FAILED  |  SKIPPED )\]' "$logs/$name.log" | tail -n 6 || echo "(no summary: the program stopped early)"
done
[ ${#failed[@]} -eq 0 ]
