#!/usr/bin/env bash
# Regenerates the pictures of the shop's free gold and the menu's about window
# (docs/screenshots/rewarded_gold_open.png, rewarded_gold_locked.png, about.png) from one scripted offscreen
# run of a returning player: the rewarded-gold window offering the video, the same window locked with its
# countdown after the test ad was watched, and the about window. The pictures replace the committed ones only
# when every state line shows what its picture's name says.
#   scripts/rewarded_gold_screenshots.sh             builds the default preset and uses build/default
#   scripts/rewarded_gold_screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot_setup.sh "$@"

cat >"$work/rewarded_gold.script" <<SCRIPT
wait 2
tap-object ShopButton
wait 0.5
tap-object RestoreGoldButton
wait 1
state
screenshot $work/rewarded_gold_open.png
tap-object RewardedGold/ActionButton
wait 7
tap-object TestAd/CloseButton
wait 1
tap-object RestoreGoldButton
wait 1
state
screenshot $work/rewarded_gold_locked.png
tap-object RewardedGold/CloseButton
wait 0.5
tap-object Shop/CloseButton
wait 1
tap-object MenuButton
wait 0.3
tap-object AboutButton
wait 1
state
screenshot $work/about.png
SCRIPT

returning_player "$work/data"
# Every load brings the test ad at once and every ad shows.
if ! "$game" --backend offscreen --data-dir "$work/data" --ads fill=1,latency=0.5,fail=0 \
    --script "$work/rewarded_gold.script" >"$work/rewarded_gold.jsonl" 2>"$work/rewarded_gold.log"; then
    echo "rewarded gold screenshots: the run failed:" >&2
    tail -n 20 "$work/rewarded_gold.log" >&2
    exit 1
fi

# expect N WHAT PATTERN...: the Nth state line matches every pattern.
expect() {
    local index=$1 what=$2 line pattern
    shift 2
    line=$(grep '"cmd":"state"' "$work/rewarded_gold.jsonl" | sed -n "${index}p")
    for pattern in "$@"; do
        if ! grep -q -- "$pattern" <<<"$line"; then
            echo "rewarded gold screenshots: $what: no $pattern in state line $index" >&2
            exit 1
        fi
    done
}
expect 1 "window offering the video" '"name":"RewardedGold"' '"secondsLeft":0'
expect 2 "locked window" '"name":"RewardedGold"' '"secondsLeft":29'
expect 3 "about window" '"name":"About"'

for picture in rewarded_gold_open rewarded_gold_locked about; do
    cp "$work/$picture.png" "$shots/$picture.png"
done
ls -1 "$shots"/rewarded_gold*.png "$shots"/about.png
