# Sourced by the screenshot scripts: the build to use (the first argument, else the default preset built
# now), the game, the pictures' folder and a temporary work folder removed on exit.
if [ "$#" -gt 0 ]; then
    build=$1
else
    bash scripts/build.sh default
    build=build/default
fi
game="$build/app/orvanta/orvanta"
# The game follows the system's language: the pictures are English unless a run chooses otherwise.
export LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
shots="$PWD/docs/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"

# returning_player DATA_DIR: the run in DATA_DIR starts from a profile that has passed the tutorial and given
# the consents, so the pictures show the game itself.
returning_player() {
    bash scripts/returning_player.sh "$game" "$1"
}

# expect NAME INDEX WHAT PATTERN...: the INDEXth state line of the run NAME (its lines in $work/NAME.jsonl)
# holds every pattern, else the script stops and says what it missed.
expect() {
    local name=$1 index=$2 what=$3 line pattern
    shift 3
    line=$(grep '"cmd":"state"' "$work/$name.jsonl" | sed -n "${index}p")
    for pattern in "$@"; do
        if ! grep -q -- "$pattern" <<<"$line"; then
            echo "$(basename "$0" .sh): $what: no $pattern in state line $index of the $name run" >&2
            exit 1
        fi
    done
}
