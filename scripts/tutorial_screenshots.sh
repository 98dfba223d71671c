#!/usr/bin/env bash
# Regenerates the tutorial's screenshots (docs/screenshots/tutorial_*.png) from one scripted offscreen run of
# a new profile that walks the tutorial: Pip's speech and the hand in the garden, a speech and a message in
# the level, the cut-out zones over the bottom bar, a speech over the storage and the hint on the recipe
# card. The pictures are written into a temporary folder and replace the committed ones only when every
# state line shows the step its picture's name says.
#   scripts/tutorial_screenshots.sh             builds the default preset and uses build/default
#   scripts/tutorial_screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot_setup.sh "$@"

repeat() {
    local times=$1 line=$2
    for _ in $(seq "$times"); do
        printf '%b' "$line"
    done
}

shot() {
    echo "state"
    echo "screenshot $work/$1.png"
}

{
    echo "wait 2"
    echo "tap-object PrivacyConsent/OkButton"
    echo "wait 1"
    shot tutorial_garden_speech
    echo "tap-object TutorialSpeech"
    echo "wait 0.6"
    echo "tap-object TutorialSpeech"
    echo "wait 1"
    shot tutorial_garden_hand
    echo "tap-bush 0"
    echo "wait 0.5"
    echo "tap-object PlayButton"
    echo "wait 3"
    shot tutorial_level_speech
    repeat 3 "tap-object TutorialSpeech\nwait 0.5\n"
    echo "wait 4.5"
    echo "tap-berry FLOWER"
    echo "wait 0.3"
    shot tutorial_level_message
    repeat 14 "tap-berry READY\nwait 0.5\n"
    repeat 20 "tap-berry ROTTEN\nwait 0.5\n"
    echo "tap-object MenuButton"
    echo "frames 18"
    echo "tap-object ExitButton"
    echo "wait 2"
    echo "tap-object ResultButton"
    echo "wait 3"
    echo "tap-object TutorialSpeech"
    echo "wait 1"
    shot tutorial_garden_cutout
    echo "tap-object StorageButton"
    echo "wait 1"
    shot tutorial_storage_speech
    echo "tap-object TutorialSpeech"
    echo "wait 0.5"
    echo "tap-object Storage/CloseButton"
    echo "wait 1"
    echo "tap-object TutorialSpeech"
    echo "wait 1"
    echo "tap-object RecipesButton"
    echo "wait 1"
    echo "tap-object TutorialSpeech"
    echo "wait 0.5"
    echo "tap-object Recipe.BlueberryLemonade"
    echo "wait 1"
    shot tutorial_recipe_hint
    echo "tap-object CookButton"
    echo "wait 1"
    echo "tap-object TutorialSpeech"
    echo "wait 0.5"
    echo "tap-object RecipeCard/CloseButton"
    echo "wait 0.5"
    echo "tap-object RecipeList/CloseButton"
    echo "wait 1"
    echo "tap-object TutorialSpeech"
    echo "wait 1"
    shot tutorial_shop_cutout
} >"$work/tutorial.script"

mkdir -p "$work/data"
if ! "$game" --backend offscreen --data-dir "$work/data" --seed 2 --script "$work/tutorial.script" \
    >"$work/tutorial.jsonl" 2>"$work/tutorial.log"; then
    echo "tutorial screenshots: the run failed:" >&2
    tail -n 20 "$work/tutorial.log" >&2
    exit 1
fi

# expect N WHAT PATTERN...: the Nth state line matches every pattern.
expect() {
    local index=$1 what=$2 line pattern
    shift 2
    line=$(grep '"cmd":"state"' "$work/tutorial.jsonl" | sed -n "${index}p")
    for pattern in "$@"; do
        if ! grep -q -- "$pattern" <<<"$line"; then
            echo "tutorial screenshots: $what: no $pattern in state line $index" >&2
            exit 1
        fi
    done
}
expect 1 "garden speech" '"scene":1' '"step":{"id":0,"kind":"speech"'
expect 2 "garden hand" '"step":{"id":-1,"kind":"hand","target":"GardenBush"'
expect 3 "level speech" '"scene":2' '"step":{"id":10,"kind":"speech"'
expect 4 "level message" '"step":{"id":-10,"kind":"message"'
expect 5 "garden cut-out" '"step":{"id":-20,"kind":"cutout","target":"StorageButton"},"blocking":true'
expect 6 "storage speech" '"step":{"id":-21,"kind":"speech"'
expect 7 "recipe hint" '"step":{"id":-25,"kind":"recipeHint"'
expect 8 "shop cut-out" '"step":{"id":-28,"kind":"cutout","target":"ShopButton"}'

for picture in tutorial_garden_speech tutorial_garden_hand tutorial_level_speech tutorial_level_message \
    tutorial_garden_cutout tutorial_storage_speech tutorial_recipe_hint tutorial_shop_cutout; do
    cp "$work/$picture.png" "$shots/$picture.png"
done
ls -1 "$shots"/tutorial*.png
