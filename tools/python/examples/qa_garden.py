"""A returning player plays the blueberry level, buys sugar in the shop and sees the bush grow back."""

import math
import sys

from orvanta_driver import Game


def play(executable, data_dir):
    with Game(executable, data_dir, seed=7, args=["--strict"]) as game:
        game.wait(1.5)
        before = game.state()
        berries = before["bushes"][0]["berriesLeft"]
        game.tap_bush(0)
        game.expect("garden.card.playable", "==", True)
        game.tap_object("PlayButton")
        game.wait_until("scene", "==", 2, 5)

        # Pick the first ripe berry as soon as one is within reach.
        for _ in range(60 * 20):
            level = game.state()["level"]
            if any(b["state"] == "READY" and b["reachable"] for b in level["berries"]):
                break
            game.frames(1)
        game.tap_berry("READY")
        game.expect("level.collected", ">=", 1)
        game.tap_object("MenuButton")
        game.tap_object("ExitButton")
        game.wait_until("level.phase", "==", "result", 5)
        game.tap_object("ResultButton")
        game.wait(1.5)
        game.expect("scene", "==", 1)
        bush = game.state()["bushes"][0]
        assert bush["berriesLeft"] < berries, bush

        gold = game.state()["gold"]
        game.tap_object("ShopButton")
        game.wait(0.4)
        game.expect("windows[0].name", "==", "Shop")
        game.tap_object("Product.SugarPack")
        game.wait(0.4)
        game.tap_object("BuyButton")
        game.wait(1.6)
        game.expect("gold", "<", gold)
        game.tap_object("Shop/CloseButton")
        game.wait(0.5)

        # Move the clock past the regrowth the state line announces.
        game.shift_clock(math.ceil(bush["restoringInSeconds"]) + 1)
        game.wait_until("bushes[0].berriesLeft", "==", berries, 5)
        game.expect("bushes[0].restoringInSeconds", "==", 0)
        print("the level, the shop and the regrowth work")
    return game.exit_code


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: qa_garden.py ORVANTA DATA_DIR")
    sys.exit(play(sys.argv[1], sys.argv[2]))
