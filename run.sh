#!/usr/bin/env bash
# Installs what is missing, builds and starts Stempuhr.
set -euo pipefail
cd "$(dirname "$0")"
scripts/bootstrap.sh
exec build/app/stempuhr "$@"
