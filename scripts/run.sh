#!/usr/bin/env bash
# Sets up, builds the release preset and runs the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target slotgame
exec build/release/slotgame "$@"
