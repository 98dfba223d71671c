#!/usr/bin/env bash
# Regenerates the German screenshots (docs/screenshots/de_*.png) from one scripted offscreen run of a
# returning player whose settings file chose German: the garden with the menu open, the recipe card of
# the first recipe, the level as its countdown says go, and its result panel. The pictures replace the committed
# ones only when every state line shows the moment its picture's name says.
#   scripts/german_screenshots.sh             builds the default preset and uses build/default
#   scripts/german_screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot_setup.sh "$@"

data="$work/data"
returning_player "$data"
printf '{"locale":"de"}' >"$data/orvanta_settings.json"
cat >"$work/german.script" <<SCRIPT
wait 2
tap-object MenuButton
wait 0.5
state
screenshot $work/de_garden.png
tap-object MenuButton
wait 0.5
tap-object RecipesButton
wait 0.6
tap-object Recipe.BlueberryLemonade
wait 0.6
state
screenshot $work/de_window.png
tap-object RecipeCard/CloseButton
wait 0.5
tap-object RecipeList/CloseButton
wait 0.5
tap-bush 0
wait 0.5
tap-object PlayButton
wait 3.4
state
screenshot $work/de_level.png
tap-object MenuButton
frames 18
tap-object ExitButton
wait 2
state
screenshot $work/de_level_result.png
SCRIPT
"$game" --backend offscreen --data-dir "$data" --seed 3 --script "$work/german.script" \
    >"$work/german.jsonl" 2>"$work/german.log" || {
    echo "german screenshots: the run failed:" >&2
    tail -n 20 "$work/german.log" >&2
    exit 1
}
if ! grep -q 'Texts in locale "de"' "$work/german.log"; then
    echo "german screenshots: the run did not show German texts" >&2
    exit 1
fi

# expect INDEX WHAT PATTERN...: the INDEXth state line holds every pattern.
expect() {
    local index=$1 what=$2 line pattern
    shift 2
    line=$(grep '"cmd":"state"' "$work/german.jsonl" | sed -n "${index}p")
    for pattern in "$@"; do
        if ! grep -q -- "$pattern" <<<"$line"; then
            echo "german screenshots: $what: no $pattern in state line $index" >&2
            exit 1
        fi
    done
}
expect 1 "garden" '"scene":1' '"windows":\[\]'
expect 2 "recipe card" '"name":"RecipeCard"'
expect 3 "level" '"scene":2' '"phase":"countdown"'
expect 4 "level result" '"scene":2' '"phase":"result"'

for picture in de_garden de_window de_level de_level_result; do
    cp "$work/$picture.png" "$shots/$picture.png"
done
ls -1 "$shots"/de_*.png
