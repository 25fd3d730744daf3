#!/usr/bin/env bash
# Installs the Debian packages one kind of work needs on a minimal Debian 12 (scripts/fresh-machine.sh
# checks that on one), and nothing for the kinds not asked for:
#
#   scripts/install-deps.sh play      build the game and play it in the terminal
#   scripts/install-deps.sh window    what the game's window adds (SDL, OpenGL with Mesa and its LLVM)
#   scripts/install-deps.sh test      play and window, plus the tests, the benchmarks, the offscreen display
#   scripts/install-deps.sh fuzz      test, plus clang 16 for the libFuzzer targets
#   scripts/install-deps.sh format    clang-format, for scripts/check-format.sh
#   scripts/install-deps.sh chart     matplotlib, for the level curve's chart
#   scripts/install-deps.sh all       every one of them (CI)
#
# Does nothing when every package is already there; needs root or sudo only when one is missing.
set -euo pipefail

play=(
  g++ cmake ninja-build make pkg-config
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libsimdjson-dev libcli11-dev libglm-dev libncurses-dev ncurses-term
)
window=(libsdl2-dev libimgui-dev libstb-dev fonts-dejavu-core libopengl-dev libasound2-dev libgl1-mesa-dri libegl-mesa0)
# The HTTP test servers' library asks for its TLS and compression libraries at configure time.
test=(
  python3 python3-jsonschema libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev zlib1g-dev
  libbrotli-dev xvfb xauth time
)
fuzz=(clang-16 libclang-rt-16-dev)
format=(clang-format)
# Only the level curve's chart (make levels-curve) draws with it.
chart=(python3-matplotlib)

packages=()
for group in "${@:-test}"; do
  case "$group" in
    play) packages+=("${play[@]}") ;;
    window) packages+=("${window[@]}") ;;
    test) packages+=("${play[@]}" "${window[@]}" "${test[@]}") ;;
    fuzz) packages+=("${play[@]}" "${window[@]}" "${test[@]}" "${fuzz[@]}") ;;
    format) packages+=("${format[@]}") ;;
    chart) packages+=("${chart[@]}") ;;
    all) packages+=("${play[@]}" "${window[@]}" "${test[@]}" "${fuzz[@]}" "${format[@]}") ;;
    *)
      echo "install-deps: unknown group \"$group\" (play, window, test, fuzz, format, chart or all)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
# Through env, because sudo drops the caller's environment: debconf would ask its questions.
as_root+=(env DEBIAN_FRONTEND=noninteractive)
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
