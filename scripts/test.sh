#!/usr/bin/env bash
# Sets up the machine, checks formatting, lints the files the last commit changed, builds the game's
# executables with the release settings, then builds every test under the address and undefined-behaviour
# sanitizers and runs them all. The sanitizer build is a unity build (batches of source files compiled
# together), which halves its compile time; the release build keeps the optimiser's warnings in view.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format.sh
cmake --preset default >/dev/null
bash scripts/lint.sh --changed
cmake --build --preset default -j "$(nproc)" --target orvanta orvanta-save orvanta-content orvanta-assetgen
bash scripts/build.sh asan
ctest --preset asan -j "$(nproc)"
