#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it. Extra arguments go to the game (see docs/AUTOMATION.md).
# On a machine without a display (no DISPLAY and no WAYLAND_DISPLAY) and with no arguments, it runs 120 frames
# offscreen instead, takes a screenshot and prints where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
game=build/default/app/orvanta/orvanta

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ "$#" -gt 0 ]; then
    exec "$game" "$@"
fi

shots="$PWD/build/default/screenshots"
mkdir -p "$shots"
script="$shots/orvanta.script"
printf 'frames 119\nscreenshot %s\n' "$shots/orvanta.png" >"$script"
echo "No display: running offscreen for 120 frames and taking a screenshot"
"$game" --backend offscreen --frames 120 --script "$script"
echo "Screenshot: $shots/orvanta.png"
