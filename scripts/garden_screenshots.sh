#!/usr/bin/env bash
# Regenerates the garden's screenshots (docs/screenshots/garden_*.png) from one scripted offscreen run of a new
# profile: the garden, the card offering play, the card counting down after three levels left through the
# menu's exit, and pans to the garden's near and far edges. The pictures are written into a temporary folder
# and replace the committed ones only when every state line shows what its picture's name says.
#   scripts/garden_screenshots.sh             builds the default preset and uses build/default
#   scripts/garden_screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot_setup.sh "$@"

{
    echo "wait 2"
    echo "state"
    echo "screenshot $work/garden.png"
    echo "tap-bush 0"
    echo "wait 0.5"
    echo "state"
    echo "screenshot $work/garden_card_play.png"
    for level in 1 2 3; do
        echo "tap-object PlayButton"
        echo "wait 3"
        echo "tap-object MenuButton"
        echo "frames 18"
        echo "tap-object ExitButton"
        echo "wait 2"
        echo "tap-object ResultButton"
        echo "wait 2"
        echo "tap-bush 0"
        echo "wait 0.5"
    done
    echo "state"
    echo "screenshot $work/garden_card_countdown.png"
    for drag in 1 2 3; do
        echo "drag 540 800 540 1500 0.4"
    done
    echo "wait 0.5"
    echo "state"
    echo "screenshot $work/garden_far_edge.png"
    for drag in 1 2 3 4 5 6; do
        echo "drag 540 1400 540 300 0.4"
    done
    echo "drag 900 1000 100 1000 0.4"
    echo "drag 900 1000 100 1000 0.4"
    echo "wait 0.5"
    echo "state"
    echo "screenshot $work/garden_near_corner.png"
} >"$work/garden.script"

returning_player "$work/data"
if ! "$game" --backend offscreen --data-dir "$work/data" --seed 3 --script "$work/garden.script" \
    >"$work/garden.jsonl" 2>"$work/garden.log"; then
    echo "garden screenshots: the run failed:" >&2
    tail -n 20 "$work/garden.log" >&2
    exit 1
fi

# expect N WHAT PATTERN...: the Nth state line matches every pattern.
expect() {
    local index=$1 what=$2 line pattern
    shift 2
    line=$(grep '"cmd":"state"' "$work/garden.jsonl" | sed -n "${index}p")
    for pattern in "$@"; do
        if ! grep -q -- "$pattern" <<<"$line"; then
            echo "garden screenshots: $what: no $pattern in state line $index" >&2
            exit 1
        fi
    done
}
expect 1 "garden" '"scene":1' '"card":null'
expect 2 "card offering play" '"playable":true'
expect 3 "card counting down" '"playable":false' '"timer":"0'
expect 4 "far edge" '"scene":1'
expect 5 "near corner" '"scene":1'

for picture in garden garden_card_play garden_card_countdown garden_far_edge garden_near_corner; do
    cp "$work/$picture.png" "$shots/$picture.png"
done
ls -1 "$shots"/garden*.png
