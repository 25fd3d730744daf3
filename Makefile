# The two commands of the quick start are `make play` and `make test`; the rest is for
# developers and CI. Every target installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PREFIX ?= /usr/local

.PHONY: deps configure build play test test-power-cut test-asan test-tsan bench fuzz install clean screenshots \
  levels-gallery wiring-page web-deps web test-web

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program: a first game should not wait for the tests and benchmarks to compile.
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target zelvorn
	@scripts/play.sh $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The power-cut test at every cut point, with more subsets of the unsynced writes (`make test` tries a spread).
test-power-cut: build
	ZELVORN_POWER_CUTS=all $(BUILD)/tests/scenarios/powercut/power_cut_tests

# The whole suite once more under AddressSanitizer and UBSan.
test-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVORN_SANITIZE=ON -DZELVORN_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The threaded parts under ThreadSanitizer: the test programs labelled "threads".
TSAN_TARGETS ?= engine_platform_tests sdk_thread_tests services_thread_tests
test-tsan: deps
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

bench: deps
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
fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
	  -DZELVORN_FUZZ=ON -DZELVORN_WINDOW=OFF -DZELVORN_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_PARALLEL) $(FUZZ_TARGETS)

# `make install PREFIX=~/.local`: bin/zelvorn, and the assets and sample settings it reads in
# share/zelvorn/. A "~" the shell left alone is the home folder here too.
install: build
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
