#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it. Extra arguments go to the game (see docs/AUTOMATION.md).
# With no arguments it opens the game into the garden. On a machine without a display (no DISPLAY and no
# WAYLAND_DISPLAY) and with no arguments, it opens the garden offscreen instead, takes a screenshot and prints
# where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
game=build/default/app/orvanta/orvanta

if [ "$#" -gt 0 ]; then
    exec "$game" "$@"
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$game"
fi

shots="$PWD/build/default/screenshots"
mkdir -p "$shots"
script="$shots/orvanta.script"
printf 'wait 2\nscreenshot %s\nquit\n' "$shots/orvanta.png" >"$script"
echo "No display: opening the garden offscreen and taking a screenshot"
"$game" --backend offscreen --data-dir "$shots/data" --script "$script" >/dev/null
echo "Screenshot: $shots/orvanta.png"
