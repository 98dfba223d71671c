#!/usr/bin/env bash
# Regenerates the README's screenshots (docs/screenshots/*.png) from scripted offscreen runs: the blueberry
# level and the window gallery (scene 5). Each run takes a picture after every step together with a state
# line, and the script keeps the first picture whose state shows the moment wanted (trying further seeds
# where one run may lack it), so content or pacing changes move the moment instead of spoiling the picture. The pictures are made in a temporary folder;
# the pictures in docs/screenshots are replaced only when every moment was found.
#   scripts/screenshots.sh             builds the default preset and uses build/default
#   scripts/screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot_setup.sh "$@"
out="$work/out"
mkdir -p "$out"

# run NAME [FLAGS...]: plays $work/NAME.script offscreen; its output lines go to NAME.jsonl, and NAME.moments
# pairs every picture with the state line printed just before it.
run() {
    local name=$1
    shift
    returning_player "$work/$name-data"
    if ! "$game" --backend offscreen --data-dir "$work/$name-data" "$@" --script "$work/$name.script" \
        >"$work/$name.jsonl" 2>"$work/$name.log"; then
        echo "screenshots: the $name run failed:" >&2
        tail -n 20 "$work/$name.log" >&2
        exit 1
    fi
    awk '/"cmd":"state"/ { state = $0 }
         /"cmd":"screenshot"/ { match($0, /"file":"[^"]*"/); print substr($0, RSTART + 8, RLENGTH - 9) "\t" state }' \
        "$work/$name.jsonl" >"$work/$name.moments"
}

# find RUN TARGET PATTERN...: copies the first picture of the run whose state matches every pattern; fails
# when there is none.
find_moment() {
    local name=$1 target=$2 file state pattern matched
    shift 2
    while IFS=$'\t' read -r file state; do
        matched=1
        for pattern in "$@"; do
            if ! grep -q -- "$pattern" <<<"$state"; then
                matched=0
                break
            fi
        done
        if [ "$matched" -eq 1 ]; then
            cp "$file" "$out/$target"
            return 0
        fi
    done <"$work/$name.moments"
    return 1
}

# keep RUN TARGET WHAT PATTERN...: as find_moment, but a missing moment ends the script.
keep() {
    local name=$1 target=$2 what=$3
    shift 3
    if ! find_moment "$name" "$target" "$@"; then
        echo "screenshots: no moment of the $name run shows $what" >&2
        exit 1
    fi
}

# step N COMMANDS: the commands, then a state line and a picture numbered N.
step() {
    printf '%s\nstate\nscreenshot %s/shot-%s.png\n' "$2" "$work" "$1"
}

# The level left alone: the countdown, then the bush until it carries a flower, a ripe and a rotten berry,
# as many of them in view of the camera as can be had. Berries are placed and paced at random and the three
# states meet only for moments, so fast runs without video look for the seed with the best moment first; the
# null and offscreen backends step the same clock, so the offscreen run of that seed shows the same moment.
{
    step c0 "frames 40"
    for i in $(seq 1 120); do
        step "b$i" "wait 0.5"
    done
} >"$work/berries.script"
grep -v '^screenshot' "$work/berries.script" >"$work/scan.script"
best_seed=0
best_step=0
best_seen=-1
for seed in $(seq 1 20); do
    returning_player "$work/scan-$seed"
    "$game" --backend null --data-dir "$work/scan-$seed" --start-level 101 --seed "$seed" \
        --script "$work/scan.script" >"$work/scan-$seed.jsonl" 2>/dev/null || continue
    read -r step seen < <(awk '/"cmd":"state"/ {
            n++
            if ($0 ~ /"state":"FLOWER"/ && $0 ~ /"state":"READY"/ && $0 ~ /"state":"ROTTEN"/) {
                seen = gsub(/"reachable":true/, "&")
                if (seen > best) { best = seen; at = n }
            }
        }
        END { print (at ? at : 0), (at ? best : -1) }' best=-1 "$work/scan-$seed.jsonl")
    if [ "$seen" -gt "$best_seen" ]; then
        best_seed=$seed
        best_step=$step
        best_seen=$seen
    fi
done
if [ "$best_step" -eq 0 ]; then
    echo "screenshots: no run of the level showed a flower, a ripe and a rotten berry" >&2
    exit 1
fi
run berries --start-level 101 --seed "$best_seed"
IFS=$'\t' read -r file state < <(sed -n "${best_step}p" "$work/berries.moments")
for pattern in '"state":"FLOWER"' '"state":"READY"' '"state":"ROTTEN"'; do
    if ! grep -q -- "$pattern" <<<"$state"; then
        echo "screenshots: the offscreen run of seed $best_seed lost its moment; no $pattern" >&2
        exit 1
    fi
done
cp "$file" "$out/level_berries.png"
keep berries level_countdown.png "the countdown" '"phase":"countdown"'

# A player's level to its end: pick whatever is ripe where it is drawn, turning the bush when none is in
# reach. The juice of a pick shows a few frames after a tap that picked; the result panel once the level is
# over, with every berry picked. Only the first rounds take pictures: a pick is among them.
{
    echo "wait 4.2"
    for round in $(seq 1 30); do
        echo "tap-berry READY turn"
        step "p$round" "frames 6"
        echo "wait 0.1"
    done
    for round in $(seq 1 400); do
        printf 'tap-berry READY turn\nframes 6\nwait 0.1\n'
    done
    step end "wait 2"
} >"$work/result.script"
run result --start-level 101 --seed 1
# A pick's picture follows its tap-berry line; the collected count tells which taps picked.
awk '/"cmd":"tap-berry"/ { tapped = ($0 ~ /"result":"tapped"/) }
     /"cmd":"screenshot"/ && tapped && $0 ~ /shot-p/ { match($0, /"file":"[^"]*"/); print substr($0, RSTART + 8, RLENGTH - 9); exit }' \
    "$work/result.jsonl" >"$work/pick"
if [ ! -s "$work/pick" ]; then
    echo "screenshots: the level run picked no ripe berry" >&2
    exit 1
fi
cp "$(cat "$work/pick")" "$out/level_pick.png"
# The last picture, two seconds after the rounds, shows the result panel settled.
IFS=$'\t' read -r file state < <(tail -n 1 "$work/result.moments")
if ! grep -q '"phase":"result"' <<<"$state" || ! grep -q '"collected":12' <<<"$state"; then
    echo "screenshots: the level run did not reach a result with every berry picked" >&2
    exit 1
fi
cp "$file" "$out/level_result.png"

# A level left through the menu's exit before anything was picked: the result that tells the truth.
{
    echo "wait 4.2"
    echo "tap-object MenuButton"
    echo "frames 6"
    echo "tap-object ExitButton"
    step end "wait 2"
} >"$work/none.script"
run none --start-level 101 --seed 1
IFS=$'\t' read -r file state < <(tail -n 1 "$work/none.moments")
if ! grep -q '"phase":"result"' <<<"$state" || ! grep -q '"collected":0' <<<"$state"; then
    echo "screenshots: the early exit did not reach a result with nothing picked" >&2
    exit 1
fi
cp "$file" "$out/level_result_none.png"

# The window gallery: the stage, each window base, the slider at three values, the list scrolled halfway.
{
    echo "wait 1"
    step stage "load-scene 5
wait 1.5"
    step warning "tap-object WarningButton
wait 0.5"
    step card "tap-object Warning/CloseButton
wait 0.5
tap-object CardButton
wait 0.5"
    step low "tap-object Card/OkButton
wait 0.5
tap 220 1240
frames 2"
    step middle "tap 560 1240
frames 2"
    step high "tap 800 1240
frames 2"
    step list "tap-object ListButton
wait 0.5"
    step scrolled "scroll-to Entry30
wait 0.3"
} >"$work/gallery.script"
run gallery
keep gallery gallery_stage.png "the gallery" '"scene":5,' '"windows":\[\]'
keep gallery window_warning.png "the warning" '"windows":\[{"name":"Warning"'
keep gallery window_card.png "the modal card" '"windows":\[{"name":"Card"'
keep gallery window_list.png "the full-screen list" '"windows":\[{"name":"List"'
for value in low middle high; do
    if ! grep -q "shot-$value.png" "$work/gallery.moments"; then
        echo "screenshots: no picture of the slider $value" >&2
        exit 1
    fi
done
if [ "$(grep -c '"cmd":"tap",.*"handler":"Slider"' "$work/gallery.jsonl")" -ne 3 ]; then
    echo "screenshots: a tap missed the slider" >&2
    exit 1
fi
cp "$work/shot-low.png" "$out/slider_low.png"
cp "$work/shot-middle.png" "$out/slider_middle.png"
cp "$work/shot-high.png" "$out/slider_high.png"
if ! grep -q '"cmd":"scroll-to","name":"Entry30"' "$work/gallery.jsonl"; then
    echo "screenshots: the list did not scroll" >&2
    exit 1
fi
cp "$work/shot-scrolled.png" "$out/list_scrolled.png"

# Every moment was found: the new pictures replace their namesakes (the garden's and the economy's scripts
# keep theirs in the same folder).
cp "$out"/*.png "$shots/"
ls -1 "$out"/*.png | sed "s#^$out#$shots#"
