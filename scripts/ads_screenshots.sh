#!/usr/bin/env bash
# Regenerates the pictures of the consents and the advertisements (docs/screenshots/consent_*.png, ads_*.png)
# from offscreen runs: a new profile's privacy notice; then, with the tutorial passed and a bush short of
# berries, its card's advertisement button, the ad-tracking panel, the loading window spinning and the test
# advertisement; then with no ad to be had, the loading window's error. The pictures replace the committed
# ones only when every state line shows what its picture's name says.
#   scripts/ads_screenshots.sh             builds the default preset and uses build/default
#   scripts/ads_screenshots.sh BUILD_DIR   uses the orvanta of a build that is already there
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot_setup.sh "$@"
save_tool="$build/app/orvanta-save/orvanta-save"

# run NAME FLAGS...: plays $work/NAME.script offscreen in $work/data, its lines in $work/NAME.jsonl.
run() {
    local name=$1
    shift
    if ! "$game" --backend offscreen --data-dir "$work/data" --script "$work/$name.script" "$@" \
        >"$work/$name.jsonl" 2>"$work/$name.log"; then
        echo "ads screenshots: the $name run failed:" >&2
        tail -n 20 "$work/$name.log" >&2
        exit 1
    fi
}

# short_bush: the tutorial passed, tracking not yet asked, and the bush ten minutes from full.
short_bush() {
    "$save_tool" decode "$work/data/orvanta_save_1" >"$work/profile.json"
    python3 - "assets/content/tutorial_steps.json" "$work/profile.json" <<'PY'
import json
import sys
import time

steps_file, profile_file = sys.argv[1:]
with open(steps_file) as f:
    steps = [step["_declaredId"] for step in json.load(f)["steps"]]
with open(profile_file) as f:
    profile = json.load(f)
profile["_tutorialPassedSteps"] = steps
profile["_adsTrackingConsent"] = 0
unix_epoch_ticks = 621355968000000000
profile["_bushesMetaData"][0]["RestoringTime"] = unix_epoch_ticks + int((time.time() + 600) * 10**7)
with open(profile_file, "w") as f:
    json.dump(profile, f)
PY
    "$save_tool" encode "$work/profile.json" "$work/data/orvanta_save_1" >/dev/null
}

printf '%s\n' "wait 2" "state" "screenshot $work/consent_privacy.png" "tap-object PrivacyConsent/OkButton" \
    "wait 0.5" >"$work/privacy.script"
run privacy
expect privacy 1 "privacy notice" '"name":"PrivacyConsent"' '"privacyPolicy":false'

short_bush
printf '%s\n' "wait 1.5" "tap-bush 0" "wait 0.5" "state" "screenshot $work/ads_card.png" \
    "tap-object AdButton" "wait 0.5" "state" "screenshot $work/consent_ads.png" \
    "tap-object AdsConsent/AcceptButton" "wait 1" "state" "screenshot $work/ads_loading_spinning.png" \
    "wait 3" "state" "screenshot $work/ads_test_ad.png" >"$work/ad.script"
run ad --ads fill=1,latency=3,fail=0
expect ad 1 "card with the advertisement" '"playable":false'
expect ad 2 "ad-tracking panel" '"name":"AdsConsent"' '"adsTracking":0'
expect ad 3 "loading window spinning" '"name":"LoadingAd"' '"adsTracking":1' '"showing":null'
expect ad 4 "test advertisement" '"showing":"REWARDED"'

short_bush
printf '%s\n' "wait 1.5" "tap-bush 0" "wait 0.5" "tap-object AdButton" "wait 0.5" \
    "tap-object AdsConsent/DeclineButton" "wait 1.5" "state" "screenshot $work/ads_loading_error.png" \
    >"$work/error.script"
run error --ads fill=0,latency=0.5
expect error 1 "loading window's error" '"name":"LoadingAd"' '"retries":1'

for picture in consent_privacy consent_ads ads_card ads_loading_spinning ads_test_ad ads_loading_error; do
    cp "$work/$picture.png" "$shots/$picture.png"
done
ls -1 "$shots"/consent_*.png "$shots"/ads_*.png
