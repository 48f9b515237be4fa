# Set-up, build and checks. Every target bootstraps first, so a fresh machine needs nothing else.
BUILD        ?= build
BUILD_ASAN   ?= build-sanitize
BUILD_BENCH  ?= build-bench
BUILD_FUZZ   ?= build-fuzz
FUZZ_RUNS    ?= 1000000
JOBS         ?= $(shell nproc)
CMAKE_FLAGS  ?=
GENERATOR    := Ninja
MAKEFLAGS    += --no-print-directory

# A build folder configured with another generator is configured afresh: its cache and CMakeFiles/
# go, the sources and any other build output stay.
define configure
@if [ -f $(1)/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=$(GENERATOR)' $(1)/CMakeCache.txt; then \
  rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles; fi
@cmake -S . -B $(1) -G $(GENERATOR) $(2) >/dev/null
endef

.PHONY: bootstrap configure build demo test test-sanitize bench fuzz clean

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS))

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The demo builds what it runs only: the module, the platform libraries and the host.
demo: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tessarel_host
	$(BUILD)/bin/tessarel demo
	$(BUILD)/bin/tessarel calc "$${TMPDIR:-/tmp}/tessarel-demo/frame" --floor 首层

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Each test program runs whole, once, so that state one test leaves behind shows up in another.
test-sanitize: bootstrap
	$(call configure,$(BUILD_ASAN),-DCMAKE_BUILD_TYPE=Debug -DTESSAREL_SANITIZE=ON -DTESSAREL_TEST_WHOLE_PROGRAMS=ON $(CMAKE_FLAGS))
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

bench: bootstrap
	$(call configure,$(BUILD_BENCH),-DCMAKE_BUILD_TYPE=Release -DTESSAREL_TESTS=OFF -DTESSAREL_BENCH=ON $(CMAKE_FLAGS))
	@cmake --build $(BUILD_BENCH) -j $(JOBS)
	@rm -f $(BUILD_BENCH)/summary.tsv
	@for b in $(BUILD_BENCH)/bin/bench_*; do \
	  [ -x "$$b" ] && TESSAREL_BENCH_SUMMARY=$(abspath $(BUILD_BENCH))/summary.tsv "$$b" || exit 1; done
	@scripts/bench-summary $(BUILD_BENCH)/summary.tsv

# The fuzzers, built with clang, each run for FUZZ_RUNS inputs; a finding fails the target.
fuzz: bootstrap
	$(call configure,$(BUILD_FUZZ),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTESSAREL_FUZZ=ON -DTESSAREL_TESTS=OFF $(CMAKE_FLAGS))
	@cmake --build $(BUILD_FUZZ) --target fuzzers -j $(JOBS)
	@fuzz/run $(BUILD_FUZZ)/fuzz $(FUZZ_RUNS) $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_BENCH) $(BUILD_FUZZ)
