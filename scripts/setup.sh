#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need. Safe to run again: only missing packages are installed.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config git
    libsdl2-dev libsdl2-ttf-dev libpng-dev zlib1g-dev fonts-dejavu-core
    libopenal-dev libopenal1 libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libbullet-dev libglm-dev nlohmann-json3-dev libssl-dev libcli11-dev libfmt-dev libspdlog-dev
    libunwind-dev strace
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    python3 clang-format-14 clang-tidy-14
    help2man lintian desktop-file-utils
    xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all packages present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
else
    echo "setup: these packages are missing and neither root nor sudo is available:" >&2
    echo "  ${missing[*]}" >&2
    echo "setup: install them as an administrator, then run this command again." >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
