#!/usr/bin/env bash
# The Debian package holds a game that runs wherever it is unpacked: CPack makes the package from the build,
# dpkg -x unpacks it into a temporary root (no installation on this machine), and the unpacked game starts
# headless, finds its assets relative to itself, opens the garden and its shop. The desktop entry, the icon,
# the man page, the bash completion and every generated sound and picture must be in the package, and
# lintian and desktop-file-validate must find nothing to complain about.
#   tests/package/package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "package test: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work/package" -maxdepth 1 -name 'orvanta_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no orvanta_*.deb"
dpkg-deb --field "$deb" Package Depends Recommends >"$work/fields.txt"
grep -q '^Package: orvanta$' "$work/fields.txt" || fail "the package is not named orvanta"
for dependency in libsdl2-2.0-0 fonts-dejavu-core libegl1; do
    grep -q "^Depends:.*$dependency" "$work/fields.txt" || fail "the package does not depend on $dependency"
done
grep -q '^Recommends:.*libgl1-mesa-dri' "$work/fields.txt" || fail "the package does not recommend Mesa's drivers"

# Errors and warnings fail; lintian's informational tags (the sanitizer build is not fortified) do not.
lintian --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>&1 || true
if grep -E '^[EW]: ' "$work/lintian.txt"; then
    fail "lintian reports errors or warnings"
fi

root="$work/root"
dpkg -x "$deb" "$root"
game="$root/usr/games/orvanta"
assets="$root/usr/share/orvanta/assets"
[ -x "$game" ] || fail "no executable usr/games/orvanta"
desktop="$root/usr/share/applications/orvanta.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
for file in usr/share/man/man6/orvanta.6.gz usr/share/bash-completion/completions/orvanta \
    usr/share/doc/orvanta/copyright usr/share/doc/orvanta/changelog.gz; do
    [ -f "$root/$file" ] || fail "the package lacks $file"
done
"$game" --version | grep -qE '^orvanta [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version does not print the version"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Orvanta' 'Exec=orvanta' 'Icon=orvanta'; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
icon="$root/usr/share/icons/hicolor/256x256/apps/orvanta.png"
[ -f "$icon" ] || fail "no icon"
# A PNG's header names its size: width and height are the big-endian words at bytes 16 and 20.
size=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
[ "$size" = "0000010000000100" ] || fail "the icon is not 256 x 256 (header $size)"
for file in content/game_settings.json content/i18n_database.json i18n/en.json i18n/de.json; do
    [ -f "$assets/$file" ] || fail "the assets lack $file"
done
(cd "$build/generated-assets" && find sounds icons -type f) | while read -r file; do
    [ -f "$assets/$file" ] || fail "the generated $file is not in the package"
done

# The run starts from a returning player's save (made with the build's own game and save tool), so it meets
# the garden itself rather than a first start's screens.
data="$work/data"
bash "$(dirname "$0")/../../scripts/returning_player.sh" "$build/app/orvanta/orvanta" "$data" >/dev/null ||
    fail "the returning player's save could not be made"
printf 'wait 1\nstate\ntap-object ShopButton\nwait 0.5\nstate\n' >"$work/run.script"
ALSOFT_DRIVERS=null "$game" --backend null --data-dir "$data" --script "$work/run.script" \
    >"$work/out.jsonl" 2>"$work/err.txt" || { cat "$work/err.txt" >&2; fail "the unpacked game failed"; }
grep -qF "assets from $assets" "$work/err.txt" ||
    { cat "$work/err.txt" >&2; fail "the unpacked game did not take the assets beside it"; }
if grep -q '\[error\]' "$work/err.txt"; then
    cat "$work/err.txt" >&2
    fail "the unpacked game logged errors"
fi
[ "$(grep -c '"cmd":"state"' "$work/out.jsonl")" -eq 2 ] || fail "the script did not print two state lines"
grep '"cmd":"state"' "$work/out.jsonl" | head -n 1 | grep -q '"scene":1,' || fail "the garden did not open"
grep -q '"cmd":"tap-object".*"clicked":true' "$work/out.jsonl" || fail "the shop button did not click"
grep '"cmd":"state"' "$work/out.jsonl" | tail -n 1 | grep -q '"name":"Shop"' || fail "the shop did not open"
[ -f "$data/orvanta_save_1" ] || fail "the unpacked game wrote no save"
echo "package test: $(basename "$deb") unpacks and runs"
