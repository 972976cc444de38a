# The two commands of the README. Everything else is CMake.
PRESET ?= release
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: run test

run:
	./scripts/setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)
	./scripts/run-dev $(PRESET) $(RUN_ARGS)

test:
	./scripts/setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)
