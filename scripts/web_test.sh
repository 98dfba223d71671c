#!/usr/bin/env bash
# The browser test: builds the browser and desktop games, then plays them in Debian's headless Chromium
# (tests/web/browser_test.py) and prints the download size, the time to the garden and the level's frame
# time next to the desktop offscreen figure. The desktop game is the `default` preset's, or that of the preset
# ORVANTA_HOST_PRESET names (the test command, which runs this last, takes its `release` build).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v chromium >/dev/null 2>&1; then
    echo "web-test: installing chromium"
    . scripts/apt_install.sh
    apt_install chromium
fi
host=${ORVANTA_HOST_PRESET:-default}
bash scripts/web.sh --build
cmake --build "build/$host" --target orvanta orvanta-save -j "${JOBS:-$(nproc)}"
exec python3 tests/web/browser_test.py --desktop --game "build/$host/app/orvanta/orvanta" "$@"
