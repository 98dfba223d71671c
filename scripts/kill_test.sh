#!/usr/bin/env bash
# Kills the game N times (default 500) at random moments of the whole loop and checks the save after each:
#   bash scripts/kill_test.sh [N [BUILD_DIR]]
# BUILD_DIR defaults to build/default, which must hold orvanta and orvanta-save (scripts/kill_test.py says
# what each kill checks).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kills=${1:-500}
build=${2:-$root/build/default}
exec python3 "$root/scripts/kill_test.py" --build "$build" --kills "$kills"
