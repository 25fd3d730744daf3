#!/usr/bin/env bash
# Installs the browser build's tools (Debian's emscripten, and node where there is none) and
# builds the compiled libraries the game links (Bullet, SQLite, simdjson, SDL2, Dear ImGui) for WebAssembly
# from Debian's own source packages, into DEPS (default build-web/deps). Each library is built
# once: a finished one leaves a stamp, so a second run does nothing. The header-only libraries
# are copied from their -dev packages, because adding /usr/include itself would pull in glibc's
# headers over emscripten's.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
deps="$(mkdir -p "${1:-$root/build-web/deps}" && cd "${1:-$root/build-web/deps}" && pwd)"
jobs="${JOBS:-3}"
src="$deps/src"
prefix="$deps/prefix"
mkdir -p "$src" "$prefix/include" "$prefix/lib"

packages=(emscripten nlohmann-json3-dev libglm-dev libcli11-dev libstb-dev tcl)
missing=()
# A machine may bring its own node and npm; Debian's are taken only where there are none.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# emcc runs its JavaScript tools with node, which finds Debian's packaged modules only here.
export NODE_PATH=/usr/share/nodejs

# The source packages come through apt with a source list of our own, read from the machine's
# own mirror, so that the machine's apt configuration is never changed.
fetch_sources() {
  [ -f "$src/.fetched" ] && return
  local apt="$src/apt" uri
  mkdir -p "$apt/lists/partial"
  uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
    awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list)
  echo "deb-src $uri bookworm main" >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o "Dir::State::Lists=$apt/lists" -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" -q update
  (cd "$src" && apt-get "${opts[@]}" -q source --download-only bullet=3.24+dfsg-2 sqlite3=3.40.1-2+deb12u2 \
    simdjson=3.0.1-1 libsdl2=2.26.5+dfsg-1 imgui=1.86+ds-1)
  for archive in "$src"/*.orig.tar.*; do
    case "$archive" in *orig-www*) continue ;; esac
    tar -xf "$archive" -C "$src"
  done
  touch "$src/.fetched"
}

# build NAME COMMAND...: runs the command once, in the library's source folder.
build() {
  local name="$1" dir="$2"
  shift 2
  [ -f "$prefix/.$name" ] && return
  echo "web deps: building $name"
  (cd "$src/$dir" && "$@")
  touch "$prefix/.$name"
}

build_sqlite() {
  ./configure -q >/dev/null
  make -s sqlite3.c
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h "$prefix/include/"
}

build_simdjson() {
  em++ -O2 -std=c++17 -c singleheader/simdjson.cpp -o simdjson.o
  emar rcs "$prefix/lib/libsimdjson.a" simdjson.o
  cp singleheader/simdjson.h "$prefix/include/"
}

build_bullet() {
  emcmake cmake -S . -B wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON >/dev/null
  local libs=(BulletSoftBody BulletDynamics BulletCollision LinearMath)
  cmake --build wasm -j "$jobs" --target "${libs[@]}"
  # Its install step wants every library of the tree; only these four are linked.
  for lib in "${libs[@]}"; do cp "wasm/src/$lib/lib$lib.a" "$prefix/lib/"; done
  (cd src && find . -name '*.h' -exec install -D -m 644 {} "$prefix/include/bullet/{}" \;)
}

build_sdl2() {
  emcmake cmake -S . -B wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF >/dev/null
  cmake --build wasm -j "$jobs"
  cmake --install wasm >/dev/null
}

# The core and the two backends the window uses, laid out as Debian's libimgui-dev lays them.
build_imgui() {
  local out="$prefix/include/imgui"
  mkdir -p "$out/backends" wasm
  for f in imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp backends/imgui_impl_sdl.cpp \
    backends/imgui_impl_opengl3.cpp; do
    em++ -O2 -std=c++17 -I. -I"$prefix/include/SDL2" -DIMGUI_IMPL_OPENGL_ES3 -c "$f" -o "wasm/$(basename "$f" .cpp).o"
  done
  emar rcs "$prefix/lib/libimgui.a" wasm/*.o
  cp imgui.h imconfig.h imgui_internal.h imstb_*.h "$out/"
  cp backends/imgui_impl_sdl.h backends/imgui_impl_opengl3.h "$out/backends/"
}

# stb's implementations live in Debian's libstb.so natively; here they are compiled once.
build_stb() {
  mkdir -p "$prefix/include/stb" wasm
  cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h "$prefix/include/stb/"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' >wasm/stb.c
  emcc -O2 -I"$prefix/include/stb" -c wasm/stb.c -o wasm/stb.o
  emar rcs "$prefix/lib/libstb.a" wasm/stb.o
}

copy_headers() {
  [ -f "$prefix/.headers" ] && return
  cp -r /usr/include/nlohmann /usr/include/glm /usr/include/CLI "$prefix/include/"
  touch "$prefix/.headers"
}

fetch_sources
copy_headers
build sqlite sqlite3-3.40.1 build_sqlite
build simdjson simdjson-3.0.1 build_simdjson
build bullet bullet3-3.24 build_bullet
build sdl2 SDL2-2.26.5 build_sdl2
build imgui imgui-1.86 build_imgui
mkdir -p "$src/stb"
build stb stb build_stb
echo "web deps: ready in $prefix"
