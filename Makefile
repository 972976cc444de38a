# The two commands of the README. Everything else is CMake.
PRESET ?= release
JOBS ?= $(shell nproc)
# The heaviest sanitizer unit (a batch of page tests, or a part of the master tables) needs about
# 1.4 GB; the machine is shared with other builds, so at most one sanitizer job per 3 GiB of memory.
MEM_GIB := $(shell awk '/MemTotal/ {print int($$2 / 1048576)}' /proc/meminfo)
ASAN_JOBS ?= $(shell j=$$(( $(MEM_GIB) / 3 )); [ $$j -lt 1 ] && j=1; [ $$j -gt $(JOBS) ] && j=$(JOBS); echo $$j)
RUN_ARGS ?=
# A named player state for the first registration (make run PLAYER=tutorialDone).
PLAYER ?=
# Inputs per fuzz program in make test; seconds per program in make fuzz.
FUZZ_RUNS ?= 20000
FUZZ_SECONDS ?= 60

.PHONY: run test fuzz fuzz-build

run:
	./scripts/setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)
	PLAYER=$(PLAYER) ./scripts/run-dev $(PRESET) $(RUN_ARGS)

# Also: the whole suite under ASan/UBSan, a short run of every fuzz program, and a plain Release build (no presets, so no -Werror;
# the libraries where GCC's -O3 warned) that must compile.
test:
	./scripts/setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS) -LE bench
	# The benchmark smoke runs one at a time: beside the suite they would slow its frame-timed tests.
	ctest --preset $(PRESET) -L bench
	cmake --preset asan
	cmake --build --preset asan -j $(ASAN_JOBS)
	ctest --preset asan -j $(JOBS)
	cmake -S . -B build/plain-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_BUILD_BENCH=OFF
	cmake --build build/plain-release -j $(JOBS) --target engine_json game_app_storage
	$(MAKE) fuzz-build
	./scripts/fuzz build/fuzz runs $(FUZZ_RUNS)

fuzz-build:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Each fuzz program for FUZZ_SECONDS (not part of make test): make fuzz FUZZ_SECONDS=600
fuzz: fuzz-build
	./scripts/fuzz build/fuzz seconds $(FUZZ_SECONDS)
