#!/usr/bin/env bash
# Sets up, builds the release preset and runs the game. Extra arguments go to the game; without
# any it plays 100 seeded spins of the machine headless and prints them with a summary.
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
if [ $# -eq 0 ]; then
  set -- --spins 100 --seed 1
fi
exec build/release/slotgame "$@"
