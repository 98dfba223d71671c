#!/usr/bin/env bash
# Builds the game for the browser and serves it on 127.0.0.1:8080 (another port: PORT=9000). Open the address
# in a browser; to play on a phone, serve on the local network instead (BIND=0.0.0.0) and open
# http://<this machine's address>:8080/ on the phone (README, "Playing in a phone's browser").
#   bash scripts/web.sh            build and serve
#   bash scripts/web.sh --build    build only
# The generated sounds and pictures come from a desktop build's generator: the `default` preset's, or the one
# ORVANTA_HOST_PRESET names (the test command takes its `release` build's).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The libraries from Debian's source packages, once (build/web-deps).
bash scripts/web_deps.sh
host=${ORVANTA_HOST_PRESET:-default}
if [ ! -f "build/$host/CMakeCache.txt" ]; then
    cmake --preset "$host" >/dev/null
fi
cmake --build "build/$host" --target orvanta-assetgen -j "${JOBS:-$(nproc)}"
cmake --preset emscripten -DORVANTA_HOST_ASSETGEN="$PWD/build/$host/app/orvanta-assetgen/orvanta-assetgen" >/dev/null
cmake --build --preset emscripten -j "${JOBS:-$(nproc)}"
web=build/emscripten/web
echo "web: the page is in $web"
if [ "${1:-}" = "--build" ]; then
    exit 0
fi
exec python3 scripts/web_serve.py "$web" --port "${PORT:-8080}" --bind "${BIND:-127.0.0.1}"
