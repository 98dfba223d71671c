# Sourced by the scripts that install Debian packages: apt_install PACKAGE... installs them with apt-get (as root,
# or through sudo). A failed download, such as a mirror's 404 for a file an update has replaced since the
# package lists were read, gets fresh lists and a second try that skips what it still cannot fetch.
if [ "$(id -u)" -eq 0 ]; then
    APT_SUDO=()
else
    APT_SUDO=(sudo)
fi

apt_install() {
    if "${APT_SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"; then
        return 0
    fi
    echo "apt: installing $* failed; reading the package lists again and trying once more" >&2
    "${APT_SUDO[@]}" apt-get update -q || echo "apt: the package lists could not all be read again" >&2
    "${APT_SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends --fix-missing "$@"
}
