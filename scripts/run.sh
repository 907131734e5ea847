#!/usr/bin/env bash
# Sets up, builds the release preset and runs the game. Extra arguments go to the game; without
# any it plays 100 seeded spins of the machine headless and prints them with a summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target slotgame
if [ $# -eq 0 ]; then
  set -- --spins 100 --seed 1
fi
exec build/release/slotgame "$@"
