#!/usr/bin/env bash
# Usage: bootstrap.sh [--tests]
# Installs what a fresh Debian 12 machine lacks to build and run Stempuhr (with --tests, also what
# only the tests need), then configures and builds into ./build.
set -euo pipefail

# Building and running the program.
packages=(
    cmake ninja-build g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-translations-l10n
)
# Only the tests and benchmarks: a display to run the window on and drive it (and the start-up
# benchmark's X library), a clock set ahead, the checks of the installed files and the Debian
# package, the text of the written PDFs, two Syncthing instances with curl for their REST API, and a
# private session bus for the notification test.
test_packages=(
    xvfb xauth xdotool x11-utils libxcb1-dev faketime libx11-dev libxdamage-dev trayer
    desktop-file-utils appstream man-db dpkg-dev file poppler-utils lintian
    syncthing curl dbus-daemon
)
case "${1:-}" in
--tests) packages+=("${test_packages[@]}") ;;
"") ;;
*)
    echo "Usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Says what is missing and how to install it, for whoever cannot do it from here.
explain_missing() {
    echo "Stempuhr needs these packages, which are not installed: ${missing[*]}." \
        "As root, install them with: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
}

if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || explain_missing
        as_root=(sudo)
    fi
    # sudo clears the environment, so the setting travels as part of the command.
    "${as_root[@]}" apt-get update || explain_missing
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" || explain_missing
fi

cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
