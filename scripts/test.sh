#!/usr/bin/env bash
# Sets up the machine, checks formatting, builds and runs every test, lints the files the last commit
# changed, then builds and runs every test again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format.sh
bash scripts/build.sh default
ctest --preset default -j "$(nproc)"
bash scripts/lint.sh --changed
bash scripts/build.sh asan
ctest --preset asan -j "$(nproc)"
