#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says; --fix rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
if [ "${1:-}" = "--fix" ]; then
    mode=(-i)
fi
dirs=()
for dir in src app tests bench fuzz; do
    [ -d "$dir" ] && dirs+=("$dir")
done
find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format-14 "${mode[@]}"
