#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it. Extra arguments go to the game (see docs/AUTOMATION.md).
# With no arguments it opens a level on the first blueberry bush (the garden scene is not built yet).
# On a machine without a display (no DISPLAY and no WAYLAND_DISPLAY) and with no arguments, it plays a few
# seconds of that level offscreen instead, takes a screenshot and prints where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
game=build/default/app/orvanta/orvanta
level=(--start-level 101)

if [ "$#" -gt 0 ]; then
    exec "$game" "$@"
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$game" "${level[@]}"
fi

shots="$PWD/build/default/screenshots"
mkdir -p "$shots"
script="$shots/orvanta.script"
printf 'wait 6\nscreenshot %s\nquit\n' "$shots/orvanta.png" >"$script"
echo "No display: playing the first seconds of a level offscreen and taking a screenshot"
"$game" --backend offscreen --data-dir "$shots/data" "${level[@]}" --script "$script" >/dev/null
echo "Screenshot: $shots/orvanta.png"
