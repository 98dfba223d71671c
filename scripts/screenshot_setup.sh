# Sourced by the screenshot scripts: the build to use (the first argument, else the default preset built
# now), the game, the pictures' folder and a temporary work folder removed on exit.
if [ "$#" -gt 0 ]; then
    build=$1
else
    bash scripts/build.sh default
    build=build/default
fi
game="$build/app/orvanta/orvanta"
shots="$PWD/docs/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"
