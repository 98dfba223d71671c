#!/usr/bin/env bash
# Regenerates the pictures of the layout on the four screens it is made for, of German windows and of the
# garden's feedback (docs/screenshots/size_*.png, de_shop.png, de_product_card.png, de_free_gold_offer.png,
# de_recipe_locked.png, size_1280x720_de_*.png, reward_coins.png, reward_free_gold.png, reward_harvest.png,
# garden_life.png, garden_empty_bed_shop.png):
# a returning player's garden and shop at 360x640, 540x960, 1080x2400 and 1280x720; the shop, a product
# card, the refusal that offers free gold and a locked recipe's warning in German on the smallest screen;
# a product card and a recipe card in German at 1280x720; the coins in flight to the gold counter just after
# a cooking and after free gold's advertisement, the berries of a level on their way to the storage; the
# garden with its butterflies and a bush squashed by a tap, and the shop an empty bed opens. The pictures
# replace the committed ones only when every state line shows the moment its picture's name says.
#   scripts/layout_screenshots.sh             builds the default preset and uses build/default
#   scripts/layout_screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot_setup.sh "$@"

# run NAME SIZE LOCALE [FLAGS...]: plays $work/NAME.script on a returning player's garden at SIZE in LOCALE.
run() {
    local name=$1 size=$2 locale=$3 data="$work/data-$1"
    shift 3
    returning_player "$data"
    printf '{"locale":"%s"}' "$locale" >"$data/orvanta_settings.json"
    if ! "$game" --backend offscreen --size "$size" --data-dir "$data" --seed 3 "$@" --script "$work/$name.script" \
        >"$work/$name.jsonl" 2>"$work/$name.log"; then
        echo "layout screenshots: the $name run failed:" >&2
        tail -n 20 "$work/$name.log" >&2
        exit 1
    fi
}

pictures=()
for size in 360x640 540x960 1080x2400 1280x720; do
    name="size_$size"
    printf '%s\n' "wait 2" "state" "screenshot $work/${name}_garden.png" "tap-object ShopButton" "wait 0.6" \
        "state" "screenshot $work/${name}_shop.png" >"$work/$name.script"
    run "$name" "$size" en
    expect "$name" 1 "garden at $size" '"scene":1' '"windows":\[\]'
    expect "$name" 2 "shop at $size" '"name":"Shop"'
    pictures+=("${name}_garden" "${name}_shop")
done

printf '%s\n' "wait 2" "tap-object ShopButton" "wait 0.6" "state" "screenshot $work/de_shop.png" \
    "tap-object Product.SugarPack" "wait 0.6" "state" "screenshot $work/de_product_card.png" \
    "tap-object ProductCard/CloseButton" "wait 0.6" "tap-object Product.TallBlueberryBushSeedling" "wait 0.6" \
    "tap-object BuyButton" "wait 0.6" "state" "screenshot $work/de_free_gold_offer.png" \
    "tap-object Warning/ActionButton" "wait 0.6" "tap-object RewardedGold/CloseButton" "wait 0.6" \
    "tap-object ProductCard/CloseButton" "wait 0.6" \
    "tap-object Shop/CloseButton" "wait 0.6" "tap-object RecipesButton" "wait 0.6" \
    "tap-object Recipe.CherryCompote" "wait 0.6" "state" "screenshot $work/de_recipe_locked.png" \
    >"$work/german.script"
run german 360x640 de
expect german 1 "German shop" '"name":"Shop"'
expect german 2 "German product card" '"name":"ProductCard"'
expect german 3 "German free-gold offer" '"name":"Warning"'
expect german 4 "German locked recipe" '"name":"RecipeList"' '"name":"Warning"'
pictures+=(de_shop de_product_card de_free_gold_offer de_recipe_locked)

# Cooking the first recipe earns 40: a third of a second later the coins are on their way.
printf '%s\n' "wait 2" "tap-object RecipesButton" "wait 0.6" "tap-object Recipe.BlueberryLemonade" "wait 0.6" \
    "tap-object CookButton" "wait 0.3" "state" "screenshot $work/reward_coins.png" >"$work/reward.script"
run reward 540x960 en
expect reward 1 "coins in flight" '"gold":190' '"name":"RecipeCard"'
pictures+=(reward_coins)

# Free gold: the coins fly once the test advertisement has closed, over the shop.
printf '%s\n' "wait 2" "tap-object ShopButton" "wait 0.6" "tap-object RestoreGoldButton" "wait 0.6" \
    "tap-object RewardedGold/ActionButton" "wait 7" "tap-object TestAd/CloseButton" "wait 0.35" "state" \
    "screenshot $work/reward_free_gold.png" >"$work/freegold.script"
run freegold 540x960 en --ads fill=1,latency=0.1,fail=0
expect freegold 1 "free gold in flight" '"gold":200' '"name":"Shop"'
pictures+=(reward_free_gold)

# Landscape, in German: a card sized by the screen's shorter side over the shop, which fits the height.
printf '%s\n' "wait 2" "tap-object ShopButton" "wait 0.6" "tap-object Product.SugarPack" "wait 0.6" "state" \
    "screenshot $work/size_1280x720_de_product_card.png" "tap-object ProductCard/CloseButton" "wait 0.6" \
    "tap-object Shop/CloseButton" "wait 0.6" "tap-object RecipesButton" "wait 0.6" \
    "tap-object Recipe.BlueberryLemonade" "wait 0.6" "state" "screenshot $work/size_1280x720_de_recipe_card.png" \
    >"$work/landscape.script"
run landscape 1280x720 de
expect landscape 1 "German product card at 1280x720" '"name":"ProductCard"'
expect landscape 2 "German recipe card at 1280x720" '"name":"RecipeCard"'
pictures+=(size_1280x720_de_product_card size_1280x720_de_recipe_card)

# Back in the garden after a level: the picked berries on their way from the bush to the storage.
{
    printf '%s\n' "wait 2" "tap-bush 0" "wait 0.5" "tap-object PlayButton" "wait 4.2"
    for round in $(seq 1 40); do
        printf '%s\n' "tap-berry READY" "wait 0.25"
        if [ $((round % 4)) -eq 0 ]; then
            echo "drag 150 600 400 600 0.2"
        fi
    done
    printf '%s\n' "state" "tap-object MenuButton" "frames 18" "tap-object ExitButton" "wait 1.5" \
        "tap-object ResultButton" "wait 0.3" "state" "screenshot $work/reward_harvest.png"
} >"$work/harvest.script"
run harvest 540x960 en
expect harvest 1 "a level with a harvest" '"collected":[1-9]'
expect harvest 2 "the garden after the level" '"scene":1'
pictures+=(reward_harvest)

# The garden a moment after a tap on its bush: the squash, with the butterflies about.
# Then a tap on an empty bed: the shop opens at its bushes.
printf '%s\n' "wait 2.2" "tap-bush 0" "frames 4" "state" "screenshot $work/garden_life.png" \
    "tap-object Slot1" "wait 0.6" "state" \
    "screenshot $work/garden_empty_bed_shop.png" >"$work/life.script"
run life 540x960 en
expect life 1 "garden after a tap" '"scene":1'
expect life 2 "the shop from an empty bed" '"name":"Shop"'
pictures+=(garden_life garden_empty_bed_shop)

for picture in "${pictures[@]}"; do
    cp "$work/$picture.png" "$shots/$picture.png"
done
printf '%s\n' "${pictures[@]/#/$shots/}" | sed 's/$/.png/'
