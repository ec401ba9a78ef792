#!/bin/bash
# Installs what building and testing Glyphora need on Debian 12. With nothing missing it is silent,
# quick, and does not touch the network.
set -euo pipefail
cd "$(dirname "$0")/.."

# What it is for: Debian packages.
NEEDS=(
    "building: g++ cmake ninja-build ccache mold pkgconf python3"
    "the manual page: help2man"
    "the window, drawing and text: libsdl2-dev libcairo2-dev librsvg2-dev libpango1.0-dev libfontconfig-dev"
    "sound, files, options and HTTP: libopus-dev libopusfile-dev nlohmann-json3-dev libcli11-dev libfmt-dev"
    "fonts: fonts-arphic-gkai00mp fonts-sil-andika"
    "speech: gcin-voice praat"
    "music and effects: fluidsynth fluid-soundfont-gm opus-tools sox libsox-fmt-base"
    "tests: libgtest-dev libgmock-dev xvfb xauth xdotool openbox x11-utils"
    "checking what is installed: desktop-file-utils appstream groff-base"
    "formatting and linting: black clang-format clang-tidy"
    "fuzzing the readers: clang libclang-rt-14-dev"
)
# The content ships the licences of these, which slim systems leave out when they install them.
LICENSED=(fonts-arphic-gkai00mp fonts-sil-andika gcin-voice fluid-soundfont-gm)
# The same folder as in tools/content/paths.py.
PACKAGES="${XDG_CACHE_HOME:-$HOME/.cache}/glyphora/packages"

missing=()
reasons=()

need() {
    local reason=$1
    shift
    if (($# > 0)); then
        missing+=("$@")
        reasons+=("$reason: $*")
    fi
}

packages_are_current() {
    [[ -d $PACKAGES/node_modules ]] &&
        cmp -s tools/packages/package-lock.json "$PACKAGES/package-lock.json"
}

find_missing() {
    local installed line package absent
    installed=$'\n'$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')$'\n'
    has() { [[ $installed == *$'\n'"installed $1"$'\n'* ]]; }

    for line in "${NEEDS[@]}"; do
        absent=()
        for package in ${line#*: }; do
            has "$package" || absent+=("$package")
        done
        need "${line%%: *}" "${absent[@]}"
    done
    for package in "${LICENSED[@]}"; do
        if has "$package" && [[ ! -e /usr/share/doc/$package/copyright ]]; then
            need "its licence text" "$package"
        fi
    done
    # libcurl's flavours exclude one another, and any of them will do.
    has libcurl4-openssl-dev || has libcurl4-gnutls-dev || need "HTTP" libcurl4-openssl-dev
    if ! packages_are_current; then
        command -v npm >/dev/null || need "fetching pictures, strokes and the dictionary" npm
        has ca-certificates || need "fetching them securely" ca-certificates
    fi
}

install_missing() {
    echo "Glyphora needs these Debian packages, and will install them:"
    printf '  for %s\n' "${reasons[@]}"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo. As root, run: apt-get install --reinstall ${missing[*]}" >&2
            exit 1
        fi
        echo "Installing needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --reinstall \
        --no-install-recommends -o 'Dpkg::Options::=--path-include=/usr/share/doc/*/copyright' \
        "${missing[@]}"
}

# The lock file is put in place last, so that an interrupted fetch is tried again.
fetch_packages() {
    echo "Fetching the pictures, stroke data and dictionary of tools/packages into $PACKAGES"
    mkdir -p "$PACKAGES"
    draft=$(mktemp -d "$PACKAGES/.fetching-XXXXXX")
    trap 'rm -rf "$draft"' EXIT
    cp tools/packages/package.json tools/packages/package-lock.json "$draft"
    (cd "$draft" && npm ci --ignore-scripts --no-audit --no-fund)
    rm -rf "$PACKAGES/node_modules"
    mv "$draft/node_modules" "$draft/package.json" "$draft/package-lock.json" "$PACKAGES"
}

if command -v dpkg-query >/dev/null; then
    find_missing
    ((${#missing[@]} == 0)) || install_missing
else
    echo "This is not Debian: see tools/setup.sh for what must be installed." >&2
fi
packages_are_current || fetch_packages
