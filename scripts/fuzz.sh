#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer with address and undefined-behaviour checks), replays
# every saved regression input, then runs every fuzz target for the given seconds (default 60).
# New corpus entries stay in build/fuzz/corpus/<target>, findings in build/fuzz/findings/<target>.
# FUZZ_TARGETS="a b" limits the run to those targets; FUZZ_JOBS sets how many run side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh
cmake --preset fuzz >/dev/null
# Only the fuzz programs and what they link: the game's executables are not needed here.
cmake --build --preset fuzz --target fuzz_targets

out=build/fuzz
bin=$out/fuzz
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for program in "$bin"/*_fuzz; do
    name=${program##*/}
    targets+=("${name%_fuzz}")
  done
fi
jobs=${FUZZ_JOBS:-$(($(nproc) / 2))}
[ "$jobs" -ge 1 ] || jobs=1

# Seeds: the target's own folder plus the project files its .from list names (globs, one a line).
gather_seeds() {
  local name=$1 seeds=$out/seeds/$1
  rm -rf "$seeds"
  mkdir -p "$seeds"
  if [ -d "fuzz/corpus/$name" ]; then
    find "fuzz/corpus/$name" -maxdepth 1 -type f -exec cp {} "$seeds/" \;
  fi
  if [ -f "fuzz/corpus/$name.from" ]; then
    local pattern file
    while IFS= read -r pattern; do
      [ -n "$pattern" ] || continue
      for file in $pattern; do
        [ -f "$file" ] && cp "$file" "$seeds/$(echo "$file" | tr / _)"
      done
    done <"fuzz/corpus/$name.from"
  fi
}

# A target's scratch folder survives only when it stopped at a finding.
clean_scratch() {
  rm -rf "/dev/shm/slotgame-fuzz-$1" "${TMPDIR:-/tmp}/slotgame-fuzz-$1"
}

run_target() {
  local name=$1 program=$bin/$1_fuzz log=$out/logs/$1.log
  local corpus=$out/corpus/$1 findings=$out/findings/$1/ status=0
  mkdir -p "$corpus" "$findings"
  : >"$log"
  if compgen -G "fuzz/regressions/$name/*" >/dev/null; then
    "$program" -runs=1 "fuzz/regressions/$name"/* >>"$log" 2>&1 &
    local pid=$!
    wait "$pid" || status=$?
    clean_scratch "$pid"
    if [ "$status" -ne 0 ]; then
      echo "regression-failed" >"$out/logs/$name.status"
      return
    fi
  fi
  local dict=()
  [ -f "fuzz/dict/$name.dict" ] && dict=("-dict=fuzz/dict/$name.dict")
  "$program" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings" "${dict[@]}" "$corpus" "$out/seeds/$name" >>"$log" 2>&1 &
  local pid=$!
  wait "$pid" || status=$?
  clean_scratch "$pid"
  echo "$status" >"$out/logs/$name.status"
}

mkdir -p "$out/logs"
running=0
for name in "${targets[@]}"; do
  [ -x "$bin/${name}_fuzz" ] || { echo "no fuzz target $name" >&2; exit 1; }
  gather_seeds "$name"
  rm -f "$out/logs/$name.status"
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

# The number after the last label in log ("label: number", libFuzzer pads some with spaces);
# empty when none.
last_number() {
  { grep -oE "$1 *[0-9]+" "$2" || true; } | tail -n 1 | awk '{print $NF}'
}

failed=0
printf '%-14s %14s %10s %8s %8s %8s  %s\n' target executions exec/s cov features crashes result
for name in "${targets[@]}"; do
  log=$out/logs/$name.log
  status=$(cat "$out/logs/$name.status" 2>/dev/null || echo missing)
  execs=$(last_number 'stat::number_of_executed_units:' "$log")
  speed=$(last_number 'stat::average_exec_per_sec:' "$log")
  cov=$(last_number 'cov:' "$log")
  ft=$(last_number 'ft:' "$log")
  # Each crash, hang, leak or memory blow-up leaves one input behind (slow inputs are no finding).
  crashes=$(grep -cE 'Test unit written to .*/(crash|timeout|leak|oom)-' "$log" || true)
  result=ok
  if [ "$status" = regression-failed ]; then
    result="a regression input fails: see $log"
  elif [ "$status" != 0 ]; then
    result="finding (exit $status): see $log and $out/findings/$name/"
  fi
  [ "$result" = ok ] || failed=1
  printf '%-14s %14s %10s %8s %8s %8s  %s\n' "$name" "${execs:--}" "${speed:--}" "${cov:--}" "${ft:--}" \
    "$crashes" "$result"
done
exit "$failed"
