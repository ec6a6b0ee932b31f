# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_BUILD = cmake --build --preset

.PHONY: all deps build play test test-fast test-asan bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@$(CMAKE_BUILD) default -j $(JOBS)

.PHONY: build-asan
build-asan: deps
	@cmake --preset asan >/dev/null
	@$(CMAKE_BUILD) asan -j $(JOBS)

play: build
	@scripts/play

test: test-fast test-asan

test-fast: build
	ctest --preset default -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

bench: build
	build/bench/gelbound_bench

clean:
	rm -rf build build-asan
