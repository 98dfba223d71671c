#!/usr/bin/env bash
# Regenerates the screenshots of the garden's economy (docs/screenshots/economy_*.png) from one scripted
# offscreen run of a new profile: the storage, an ingredient card, the "notready" warning, the recipe list,
# a recipe card that can be cooked and the same card after cooking (it cannot any more), the shop, a product
# card and the refusal of a seedling the profile cannot pay. The pictures are written into a temporary
# folder and replace the committed ones only when the run succeeds.
#   scripts/economy_screenshots.sh             builds the default preset and uses build/default
#   scripts/economy_screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot_setup.sh "$@"

cat > "$work/run.script" <<SCRIPT
wait 2
tap-object StorageButton
wait 0.5
screenshot $work/economy_storage.png
tap-object Ingredient.Sugar
wait 0.5
screenshot $work/economy_ingredient_card.png
tap-object OkButton
wait 0.5
tap-object Ingredient.Cherry
wait 0.5
screenshot $work/economy_notready.png
tap-object ActionButton
wait 0.5
tap-object Storage/CloseButton
wait 0.5
tap-object RecipesButton
wait 0.5
screenshot $work/economy_recipes.png
tap-object Recipe.BlueberryLemonade
wait 0.5
screenshot $work/economy_recipe_card_can_cook.png
tap-object CookButton
wait 0.3
screenshot $work/economy_recipe_cooking.png
wait 1.2
screenshot $work/economy_recipe_card_cannot_cook.png
tap-object RecipeCard/CloseButton
wait 0.5
tap-object RecipeList/CloseButton
wait 0.5
tap-object ShopButton
wait 0.5
screenshot $work/economy_shop.png
tap-object Product.SugarPack
wait 0.5
screenshot $work/economy_product_card.png
tap-object BuyButton
wait 0.4
screenshot $work/economy_purchase.png
wait 1.5
tap-object Product.TallBlueberryBushSeedling
wait 0.5
tap-object BuyButton
wait 0.5
screenshot $work/economy_refusal.png
quit
SCRIPT

returning_player "$work/data"
"$game" --backend offscreen --data-dir "$work/data" --seed 3 --script "$work/run.script" > "$work/out.jsonl"
if grep -q '"error"' "$work/out.jsonl"; then
    grep '"error"' "$work/out.jsonl" >&2
    exit 1
fi
cp "$work"/economy_*.png "$shots"/
echo "wrote $(ls "$work"/economy_*.png | wc -l) screenshots to $shots"
