#!/usr/bin/env bash
# Installs what the program needs, builds and starts Stempuhr from the home directory, as the
# desktop's menu does, so that a relative log name means the same file either way.
set -euo pipefail
cd "$(dirname "$0")"
scripts/bootstrap.sh
binary=$(pwd)/build/app/stempuhr
cd "$HOME"
exec "$binary" "$@"
