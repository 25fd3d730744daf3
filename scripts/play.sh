#!/usr/bin/env bash
# Starts the game from a build folder: `zelvorn play`, in a window where there is a display and
# in this terminal where there is none (over SSH, in a container).
set -euo pipefail
build="${1:-build}"
shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display found: playing in this terminal (space taps, q quits)."
  exec "$build/app/zelvorn" play --terminal "$@"
fi
exec "$build/app/zelvorn" play "$@"
