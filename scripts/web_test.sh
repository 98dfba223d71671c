#!/usr/bin/env bash
# The browser test: builds the browser and desktop games, then plays them in Debian's headless Chromium
# (tests/web/browser_test.py) and prints the download size, the time to the garden and the level's frame
# time next to the desktop offscreen figure. About five minutes after the first build; not part of
# scripts/test.sh (docs/PERFORMANCE.md, "The browser build", says why).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v chromium >/dev/null 2>&1; then
    echo "web-test: installing chromium"
    if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends chromium
fi
bash scripts/web.sh --build
cmake --build --preset default --target orvanta orvanta-save -j "${JOBS:-$(nproc)}"
exec python3 tests/web/browser_test.py --desktop "$@"
