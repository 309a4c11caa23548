# make run   - install what is missing (as root), configure, build and start the program (the program
#              only: no tests)
# make test  - the same set-up, then every test, built in build-test/ with AddressSanitizer,
#              UndefinedBehaviorSanitizer and assertions on
# make bench - build and run the benchmarks
# make bench-instructions - build the game and season benches in build-instructions/ (Release, no
#              profile) and count under valgrind's callgrind the instructions of an engine game and of a
#              season's games (the first and the third season in one league folder), each beside its
#              starting figure (bench/instructions.sh; some minutes)
# make release - build the program alone in build-release/, optimised with a profile of the season
#              benchmark's games (it builds twice)
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
RELEASE_DIR ?= build-release
INSTRUCTIONS_DIR ?= build-instructions
TEST_DIR ?= build-test
CMAKE_FLAGS ?=
DEB_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
	libbenchmark-dev ccache xvfb libzip-dev qt6-multimedia-dev libespeak-ng-dev espeak-ng-data sox \
	libsox-fmt-mp3 gstreamer1.0-plugins-good mold fonts-dejavu-core fonts-dejavu-extra valgrind

# Any sanitizer report ends the test program with a failure; the caches that fontconfig keeps until
# exit are not reported as leaks (tests/support/lsan.supp). Also in force while the build lists the
# tests (the test programs run then).
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan.supp:print_suppressions=0

.PHONY: all deps configure build run test test-configure test-build bench bench-instructions release clean

all: build

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = "0" ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

# Both builds compile their sources in batches of a unity build, which on 2 cores takes the test build
# from about 50 to 11 minutes; the test build keeps line tables only as its debug information (a
# sanitizer's stack trace still names each function, file and line), and parses the system headers once
# for each kind of target, as precompiled headers (tools/precompiled_headers.cmake).
UNITY_FLAGS := -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16
TEST_BUILD_FLAGS := $(UNITY_FLAGS) -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DRDD_PRECOMPILED_HEADERS=ON

# The program's folder builds no tests; one configured with them before is configured again without.
configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ] || grep -q '^RDD_BUILD_TESTS:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DRDD_BUILD_TESTS=OFF $(UNITY_FLAGS) $(CMAKE_FLAGS); fi

build: configure
	cmake --build $(BUILD_DIR)

# Debug: assertions stay on (no NDEBUG). A test folder configured without the tests is configured again.
test-configure: deps
	@if [ ! -f $(TEST_DIR)/build.ninja ] || ! grep -q '^RDD_BUILD_TESTS:BOOL=ON$$' $(TEST_DIR)/CMakeCache.txt; then \
	  cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRDD_SANITIZE=ON -DRDD_BUILD_TESTS=ON \
	    $(TEST_BUILD_FLAGS) $(CMAKE_FLAGS); fi

run: build
	./$(BUILD_DIR)/src/ruduvadodu

test-build: test-configure
	$(SANITIZER_ENV) cmake --build $(TEST_DIR)

# One test more than there are cores: many window tests spend part of their time waiting on their own
# timers and on the programs they start, and the one more fills that time.
test: test-build
	cd $(TEST_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(($$(nproc) + 1))

# Profile-guided builds: the folder is built first to record a profile of the season bench's play (seeded,
# so the same games each run), then optimised with that profile, with link-time optimisation (which with
# the profile takes a game's engine time down by a few per cent more; without one it was a loss).
define PROFILED_CONFIGURE
	@if [ ! -f $(1)/build.ninja ]; then \
	  cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=Release -DRDD_BUILD_BENCH=ON -DRDD_BUILD_TESTS=OFF; fi
	cmake -S . -B $(1) -DRDD_PGO=GENERATE -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
	cmake --build $(1) --target season_bench
	rm -rf $(1)/pgo
	$(1)/bench/season_bench > /dev/null
	cmake -S . -B $(1) -DRDD_PGO=USE
endef

bench: deps
	$(call PROFILED_CONFIGURE,$(BENCH_DIR))
	cmake --build $(BENCH_DIR)
	@for b in $(BENCH_DIR)/bench/*_bench; do [ -x "$$b" ] && "$$b" || true; done

# Instructions are counted in a build of their own: without a profile, so that the figures depend on the
# sources alone.
bench-instructions: deps
	@if [ ! -f $(INSTRUCTIONS_DIR)/build.ninja ]; then \
	  cmake -S . -B $(INSTRUCTIONS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DRDD_BUILD_BENCH=ON -DRDD_BUILD_TESTS=OFF; fi
	cmake --build $(INSTRUCTIONS_DIR) --target game_bench season_bench
	bench/instructions.sh $(INSTRUCTIONS_DIR)

# The program alone, optimised as the benches are, in its own folder.
release: deps
	$(call PROFILED_CONFIGURE,$(RELEASE_DIR))
	cmake --build $(RELEASE_DIR) --target ruduvadodu

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(RELEASE_DIR) $(TEST_DIR) $(INSTRUCTIONS_DIR)
