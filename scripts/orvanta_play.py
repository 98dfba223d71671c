"""Pieces of a bot that plays Orvanta through its script commands, shared by the soak and the kill test.

Every piece starts and ends in the garden with no window open. The bot only taps what a player taps; a
level is cut short the way a player can, through the menu's exit, which ends it with its harvest.
"""

import json
import os
import subprocess

BLUEBERRY = 201
LEMON = 2025
SUGAR = 2010
WATER = 2012
CHERRY_COMPOTE = 252
GARDEN_SLOTS = 10
SEEDLING_PRICE = 150
REWARDED_GOLD = 50
LEMONADE_PRICE = 40
LEMONADE = {BLUEBERRY: 5, LEMON: 1, SUGAR: 20, WATER: 250}
# The ingredient packs a visit buys: product, item, price, quantity.
PACKS = [("LemonPack", LEMON, 9, 3), ("SugarPack", SUGAR, 12, 100), ("WaterPack", WATER, 10, 500)]
# A clock shift that outlasts the rewarded gold's cool-down and regrows a played bush.
REST_SECONDS = 400


def level(bush=0, picks=4):
    """Plays the bush's level: the countdown, a few ripe berries, then the menu's exit and the result."""
    script = f"tap-bush {bush}\nwait 0.4\ntap-object PlayButton\nwait 9\n"
    script += "tap-berry READY\nwait 0.4\n" * picks
    script += "tap-object MenuButton\ntap-object ExitButton\nwait 1.5\n"
    script += "tap-object ResultButton\nwait 1.5\n"
    return script


def buy(product, closes_itself=True):
    """Buys a product in an open shop; a refused purchase leaves its warning and card to close."""
    script = f"tap-object Product.{product}\nwait 0.4\ntap-object BuyButton\nwait 1.6\n"
    if not closes_itself:
        script += "tap-object Warning/ActionButton\nwait 0.5\ntap-object ProductCard/CloseButton\nwait 0.5\n"
    return script


def open_shop():
    return "tap-object ShopButton\nwait 0.5\n"


def close_shop():
    return "tap-object Shop/CloseButton\nwait 0.5\n"


def rewarded_gold():
    """In an open shop: watches the rewarded advertisement the window closes with the ad."""
    return ("tap-object RestoreGoldButton\nwait 0.5\ntap-object RewardedGold/ActionButton\nwait 7\n"
            "tap-object TestAd/CloseButton\nwait 1\n")


def cook():
    """Cooks the blueberry lemonade; the cook button takes no tap while an ingredient is short."""
    return ("tap-object RecipesButton\nwait 0.4\ntap-object Recipe.BlueberryLemonade\nwait 0.4\n"
            "tap-object CookButton\nwait 0.5\ntap-object RecipeCard/CloseButton\nwait 0.4\n"
            "tap-object RecipeList/CloseButton\nwait 0.4\n")


def game_paths(build):
    game = os.path.join(build, "app", "orvanta", "orvanta")
    save_tool = os.path.join(build, "app", "orvanta-save", "orvanta-save")
    return game, save_tool


def returning_player(root, game, data):
    subprocess.run(["bash", os.path.join(root, "scripts", "returning_player.sh"), game, data], check=True,
                   stdout=subprocess.DEVNULL)


def save_file(data):
    return os.path.join(data, "orvanta_save_1")


def decode_save(save_tool, data):
    """The save as JSON, or None when there is none yet."""
    if not os.path.exists(save_file(data)):
        return None
    out = subprocess.run([save_tool, "decode", save_file(data)], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def stored(state_storage, item):
    for entry in state_storage:
        if entry["id"] == item:
            return entry["amount"]
    return 0


def saved_storage(save):
    return {entry["ID"]: entry["Count"] for entry in save.get("_ingredientsData", []) if entry["Count"] != 0}


def state_storage(state):
    return {entry["id"]: entry["amount"] for entry in state["storage"] if entry["amount"] != 0}


def slope(xs, ys):
    """Least squares slope of ys over xs."""
    n = len(xs)
    if n < 2:
        return 0.0
    mx = sum(xs) / n
    my = sum(ys) / n
    den = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / den if den else 0.0
