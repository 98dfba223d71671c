#!/usr/bin/env bash
# Regenerates the README's screenshots (docs/screenshots/*.png) from scripted offscreen runs of the blueberry
# level. The seeds fix the berries' pacing, places and states, so a build takes the same pictures every time.
#   scripts/screenshots.sh             builds the default preset and uses build/default
#   scripts/screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$#" -gt 0 ]; then
    build=$1
else
    bash scripts/build.sh default
    build=build/default
fi
game="$build/app/orvanta/orvanta"
shots="$PWD/docs/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"

# run NAME SEED: plays $work/NAME.script offscreen on the blueberry bush; its output lines go to NAME.jsonl.
run() {
    if ! "$game" --backend offscreen --data-dir "$work/$1-data" --seed "$2" --start-level 101 \
        --script "$work/$1.script" >"$work/$1.jsonl" 2>"$work/$1.log"; then
        echo "screenshots: the $1 run failed:" >&2
        tail -n 20 "$work/$1.log" >&2
        exit 1
    fi
}

# expect NAME N WHAT PATTERN...: the Nth state line of that run matches every pattern. Content or pacing
# changes can move the moment a seed shows; then a picture would not show what its name says.
expect() {
    local name=$1 index=$2 what=$3 line pattern
    shift 3
    line=$(grep '"cmd":"state"' "$work/$name.jsonl" | sed -n "${index}p")
    for pattern in "$@"; do
        if ! grep -q -- "$pattern" <<<"$line"; then
            echo "screenshots: $what: no $pattern in state line $index of the $name run; pick a new moment" >&2
            exit 1
        fi
    done
}

# The countdown, then a bush left unpicked until a flower, a ripe and a rotten berry all face the camera, then
# the juice a ripe berry gives when it is picked, a few frames after the tap.
cat >"$work/berries.script" <<EOF
wait 2
state
screenshot $shots/level_countdown.png
wait 40
state
screenshot $shots/level_berries.png
tap-berry READY
frames 8
screenshot $shots/level_pick.png
EOF
run berries 8
expect berries 1 "countdown" '"phase":"countdown"'
expect berries 2 "three states" '"state":"FLOWER"' '"state":"READY"' '"state":"ROTTEN"'
if ! grep -q '"cmd":"tap-berry","state":"READY","result":"tapped"' "$work/berries.jsonl"; then
    echo "screenshots: the pick found no ripe berry to tap" >&2
    exit 1
fi

# A player's level to its end: pick whatever is ripe and turn the bush back and forth to find more.
{
    echo "wait 4.2"
    for round in $(seq 1 60); do
        echo "tap-berry READY"
        echo "wait 0.3"
        if [ $((round % 2)) -eq 1 ]; then
            echo "drag 300 1250 780 1250 0.3"
        else
            echo "drag 780 1250 300 1250 0.3"
        fi
    done
    echo "wait 2"
    echo "state"
    echo "screenshot $shots/level_result.png"
} >"$work/result.script"
run result 6
expect result 1 "result panel" '"phase":"result"'

ls -1 "$shots"/level_*.png
