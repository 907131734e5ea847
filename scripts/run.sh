#!/usr/bin/env bash
# Sets up, builds the release preset and runs the game. Extra arguments go to the game. With a
# display (X11 or Wayland) the game opens in a window; without one, or with --headless, it runs
# headless: without other arguments it then plays 100 seeded spins of the machine and prints them
# with a summary. Spin runs and screenshots are always headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target slotgame
# The game and the reward server it starts sign with one key. Without a deployed key the run makes
# a fresh one of its own (16 characters), kept in the environment only.
if [ -z "${SLOT_SIGNING_KEY:-}" ]; then
  SLOT_SIGNING_KEY="$(head -c 8 /dev/urandom | od -An -tx1 | tr -d " \n")"
  export SLOT_SIGNING_KEY
fi

headless=0
args=()
for arg in "$@"; do
  if [ "$arg" = "--headless" ]; then
    headless=1
  else
    args+=("$arg")
  fi
done
for arg in "${args[@]}"; do
  case "$arg" in
    --spins|--screenshot|--help) headless=1 ;;
  esac
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  headless=1
fi

if [ "$headless" -eq 0 ]; then
  exec build/release/slotgame --window "${args[@]}"
fi
if [ ${#args[@]} -eq 0 ]; then
  args=(--spins 100 --seed 1)
fi
exec build/release/slotgame "${args[@]}"
