#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it. Extra arguments go to the game (see docs/AUTOMATION.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
exec build/default/app/orvanta/orvanta "$@"
