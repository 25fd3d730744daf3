#!/usr/bin/env bash
# Starts the game from a build folder: `zelvorn play`.
set -euo pipefail
build="${1:-build}"
shift || true
exec "$build/app/zelvorn" play "$@"
