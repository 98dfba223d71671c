#!/usr/bin/env bash
# What CI runs: sets up the machine, checks formatting, lints the files the last commit changed (on the
# compile database of the configured default preset), builds the executables and benchmarks with the
# release settings so the optimiser's warnings count too, then builds every test under the address and
# undefined-behaviour sanitizers and runs them all. The release and sanitizer builds are unity builds
# (batches of a library's source files compiled as one), which nearly halves their compile time; the tests
# are not built a second time in release. The release game plays the short soak (50 levels) and takes the
# short kill test (50 kills); the sanitizer suite plays fewer levels and no kills. docs/PERFORMANCE.md has the
# measured time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format.sh
cmake --preset default >/dev/null
bash scripts/lint.sh --changed
bash scripts/build.sh release
python3 scripts/soak.py --build build/release --levels 50 --visits 10 --every 10
python3 scripts/kill_test.py --build build/release --kills 50
bash scripts/build.sh asan
ctest --preset asan -j "$(nproc)"
# The browser build and its test in headless Chromium, on the release build's generator and game.
ORVANTA_HOST_PRESET=release bash scripts/web_test.sh
