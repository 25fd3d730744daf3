#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the window and the terminal view need on a
# minimal Debian 12 (scripts/fresh-machine.sh checks that on one); does nothing when every one of
# them is already there. Needs root or sudo only when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config python3 python3-jsonschema clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libsimdjson-dev libcli11-dev libglm-dev libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev
  libsdl2-dev libimgui-dev libstb-dev fonts-dejavu-core libopengl-dev libasound2-dev libncurses-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0
  clang-16 libclang-rt-16-dev
  time
  sox  # measures the window's audio output (scripts/audio-levels.sh)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
