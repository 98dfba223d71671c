#!/usr/bin/env bash
# Runs clang-tidy with the checks .clang-tidy names on the compile database of build/default (a configure of
# the default preset makes it).
#   scripts/lint.sh              every source file of the tree
#   scripts/lint.sh --changed    the source files the last commit changed (a header stands for its .cpp)
#   scripts/lint.sh FILE...      the given source files
# Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint: $build/compile_commands.json is missing; run cmake --preset default first" >&2
    exit 1
fi

files=()
if [ "${1:-}" = "--changed" ]; then
    if ! git rev-parse --verify -q HEAD~1 >/dev/null; then
        echo "lint: no previous commit to compare with; nothing to lint"
        exit 0
    fi
    while IFS= read -r file; do
        case "$file" in
            *.h) file="${file%.h}.cpp" ;;
        esac
        if [ -f "$file" ] && grep -q "\"file\": \"$PWD/$file\"" "$build/compile_commands.json"; then
            files+=("$file")
        fi
    done < <(git diff --name-only --diff-filter=d HEAD~1 HEAD -- '*.cpp' '*.h' | sort -u)
    if [ ${#files[@]} -eq 0 ]; then
        echo "lint: the last commit changed no source file"
        exit 0
    fi
elif [ "$#" -gt 0 ]; then
    files=("$@")
fi

# GCC's warning flags in the database are unknown to clang; warnings stay the compiler's job.
extra=(-extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-everything)
log="$build/lint.log"
status=0
if [ ${#files[@]} -eq 0 ]; then
    run-clang-tidy-14 -quiet -p "$build" -j "$(nproc)" "${extra[@]}" \
        "^$PWD/(src|app|tests|bench|fuzz)/" >"$log" 2>&1 || status=$?
else
    printf '%s\n' "${files[@]}" |
        xargs -P "$(nproc)" -n 4 clang-tidy-14 -quiet -p "$build" "${extra[@]}" >"$log" 2>&1 || status=$?
fi
# The findings without colours and without clang-tidy's count of the warnings it left out.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE '^[0-9]+ warnings? generated\.$|^Suppressed|^Use -header-filter' || true
if [ "$status" -ne 0 ]; then
    echo "lint: findings above (full output in $log)" >&2
    exit 1
fi
echo "lint: no findings${files:+ in ${#files[@]} file(s)}"
