#!/usr/bin/env bash
# Writes a returning player's save into a data folder: the new player's profile as the game makes it, with
# every tutorial step passed, the privacy notice read and ad tracking accepted. Scripts and tests that are
# not about the tutorial or the consents start from it. A save already in DATA_DIR is replaced, so a second
# run starts the player afresh.
#   bash scripts/returning_player.sh GAME DATA_DIR
# GAME is the orvanta executable; orvanta-save is found beside it in its build.
set -euo pipefail
if [ "$#" -ne 2 ]; then
    echo "usage: $0 GAME DATA_DIR" >&2
    exit 2
fi
game=$1
data=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
save_tool="$(dirname "$game")/../orvanta-save/orvanta-save"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$data"

printf 'quit\n' >"$work/quit.script"
"$game" --backend null --data-dir "$work/new" --script "$work/quit.script" >/dev/null 2>"$work/game.err" || {
    cat "$work/game.err" >&2
    exit 1
}
"$save_tool" decode "$work/new/orvanta_save_1" >"$work/new.json"
python3 - "$root/assets/content/tutorial_steps.json" "$work/new.json" "$work/returning.json" <<'PY'
import json
import sys

steps_file, new_file, out_file = sys.argv[1:]
with open(steps_file) as f:
    # One entry per step: the tutorial counts as passed when the profile holds as many as the content has.
    steps = [step["_declaredId"] for step in json.load(f)["steps"]]
with open(new_file) as f:
    profile = json.load(f)
profile["_tutorialPassedSteps"] = steps
profile["_privacyPolicyConsent"] = True
profile["_adsTrackingConsent"] = 1
with open(out_file, "w") as f:
    json.dump(profile, f)
PY
"$save_tool" encode "$work/returning.json" "$data/orvanta_save_1" >/dev/null
