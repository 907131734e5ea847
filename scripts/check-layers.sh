#!/usr/bin/env bash
# Fails when a lower layer includes a higher one: engine/ includes nothing of the game, and
# engine/, foundation/ and slot/ include nothing of shell/ or reward/ (those reach down through
# interfaces the lower layers declare). Run from anywhere; prints every offending include.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
check() {
  local what=$1 pattern=$2
  shift 2
  local found
  found=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\.\./)*($pattern)/" "$@" || true)
  if [ -n "$found" ]; then
    echo "$what:"
    echo "$found"
    status=1
  fi
}

check "engine/ includes the game" 'foundation|slot|shell|reward|app' engine
check "a lower layer includes shell/ or reward/" 'shell|reward' engine foundation slot
if [ $status -eq 0 ]; then echo "layers: dependencies point down"; fi
exit $status
