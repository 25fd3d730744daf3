# The two commands of the quick start are `make play` and `make test`; the rest is for
# developers and CI. Every target installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PREFIX ?= /usr/local

# Where no display is named the game plays in the terminal, so a first `make play` there neither
# installs nor builds the window (SDL, OpenGL and the LLVM that Mesa pulls in).
WINDOW ?= $(if $(DISPLAY)$(WAYLAND_DISPLAY),ON,OFF)

.PHONY: help deps configure configure-game build play test test-power-cut test-asan test-tsan bench fuzz install clean \
  screenshots levels-gallery levels-curve wiring-page web-deps web test-web

# `make` alone: what there is to make. `make play ARGS="--frames 120"` passes options to `zelvorn play`.
help:
	@echo "make play      install what the game needs, build it, play (a window, or this terminal without a display)"
	@echo "make test      install what the tests need, build everything, run every test"
	@echo "make install   PREFIX=~/.local: the program and its assets only"
	@echo "make bench     the benchmarks and the whole-program figures"
	@echo "make fuzz      the libFuzzer targets (installs clang 16), FUZZ_SECONDS each"
	@echo "make test-asan, make test-tsan, make test-power-cut, make screenshots, make levels-gallery, make wiring-page,"
	@echo "make web, make test-web (the browser build), make deps (every package), make clean"

deps:
	@scripts/install-deps.sh all

configure:
	@scripts/install-deps.sh test
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORN_TESTS=ON -DZELVORN_BENCH=ON \
	  -DZELVORN_WINDOW=ON $(CMAKE_FLAGS)

# The game alone: a first game should not wait for (nor install) the tests and benchmarks. A
# build folder configured before is kept as it is, but for a WINDOW= given on the command line.
configure-game:
	@scripts/install-deps.sh play $(if $(filter ON,$(WINDOW)),window)
	@if [ -f $(BUILD)/CMakeCache.txt ]; then cmake $(BUILD) $(if $(filter command line,$(origin WINDOW)),-DZELVORN_WINDOW=$(WINDOW)) >/dev/null; else \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORN_TESTS=OFF -DZELVORN_BENCH=OFF \
	    -DZELVORN_WINDOW=$(WINDOW) $(CMAKE_FLAGS) >/dev/null; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: configure-game
	cmake --build $(BUILD) -j $(JOBS) --target zelvorn
	@scripts/play.sh $(BUILD) $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The power-cut test at every cut point, with more subsets of the unsynced writes (`make test` tries a spread).
test-power-cut: build
	ZELVORN_POWER_CUTS=all $(BUILD)/tests/scenarios/powercut/power_cut_tests

# The whole suite once more under AddressSanitizer and UBSan.
test-asan:
	@scripts/install-deps.sh test
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVORN_SANITIZE=ON -DZELVORN_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The threaded parts under ThreadSanitizer: the test programs labelled "threads".
TSAN_TARGETS ?= engine_platform_tests sdk_thread_tests services_thread_tests
test-tsan:
	@scripts/install-deps.sh test
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVORN_TSAN=ON -DZELVORN_BENCH=OFF -DZELVORN_WINDOW=OFF
	cmake --build build-tsan -j $(JOBS) --target $(TSAN_TARGETS)
	TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L threads

# The start of every level into docs/levels/, and their contact sheet (needs xvfb-run or a display).
levels-gallery: build
	scripts/level-gallery.sh $(BUILD)/app/zelvorn

# What the level scene's buttons and scene hooks call: docs/scene-wiring.md.
wiring-page: configure
	cmake --build $(BUILD) -j $(JOBS) --target zelvorn
	$(BUILD)/app/zelvorn wiring scenes/level.json --assets assets > docs/scene-wiring.md

# The difficulty curve measured on the human-like player: docs/levels/curve.md and curve.png.
levels-curve: build
	@scripts/install-deps.sh chart
	python3 scripts/level-curve.py --zelvorn $(BUILD)/app/zelvorn

bench:
	@scripts/install-deps.sh test
	bench/run.sh

# One PNG per state of docs/screenshots/states.txt, then each state's frame time at 1280x720.
screenshots: build
	scripts/screenshots.sh $(BUILD)
	scripts/screenshots.sh --frame-times $(BUILD)

# The libFuzzer targets (clang), each run FUZZ_SECONDS from its seeds in fuzz/corpus/, FUZZ_PARALLEL
# at a time; prints the executions per target. A finding is kept in build-fuzz/findings/.
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 1
FUZZ_TARGETS ?= scene_file build_list input_script settings remote_values session_file level_template settings_numbers
fuzz:
	@scripts/install-deps.sh fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
	  -DZELVORN_FUZZ=ON -DZELVORN_WINDOW=OFF -DZELVORN_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_PARALLEL) $(FUZZ_TARGETS)

# `make install PREFIX=~/.local`: bin/zelvorn, and the assets and sample settings it reads in
# share/zelvorn/. A "~" the shell left alone is the home folder here too. Only what is installed
# is built.
install: configure-game
	cmake --build $(BUILD) -j $(JOBS) --target zelvorn
	cmake --install $(BUILD) --prefix "$(patsubst ~%,$(HOME)%,$(PREFIX))"

# The browser build: emscripten and the libraries built for it once into build-web/deps, then
# the same sources as the native build into build-web/game.
WEB ?= build-web
web-deps:
	JOBS=$(JOBS) scripts/web/deps.sh $(WEB)/deps

web: web-deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB)/game -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DZELVORN_WEB_DEPS=$(CURDIR)/$(WEB)/deps/prefix -DZELVORN_WINDOW=OFF -DZELVORN_TERMINAL=OFF -DZELVORN_BENCH=OFF $(CMAKE_FLAGS)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB)/game -j $(JOBS)

# The browser build's runs against the native build's, byte for byte (needs `make build`).
test-web: web
	cmake --build $(BUILD) -j $(JOBS) --target zelvorn
	node --no-experimental-fetch $(WEB)/game/tests/engine/platform/compat/library_gaps_web_test.js
	scripts/web/compare.sh $(BUILD)/app/zelvorn $(WEB)/game/app/zelvorn.js $(WEB)/compare

clean:
	rm -rf $(BUILD) build-asan build-tsan build-bench build-fuzz $(WEB)
