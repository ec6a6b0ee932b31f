# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_BUILD = cmake --build --preset

.PHONY: all deps deps-test build play test test-fast test-asan test-install test-fuzz fuzz bench clean
.PHONY: install uninstall package

all: build

deps:
	@scripts/install-deps

deps-test:
	@scripts/install-deps --test

build: deps
	@cmake --preset default >/dev/null
	@$(CMAKE_BUILD) default -j $(JOBS)

.PHONY: build-asan
build-asan: deps
	@cmake --preset asan >/dev/null
	@$(CMAKE_BUILD) asan -j $(JOBS)

# Only the game: the tests and benchmarks wait for `make` or `make test`.
play: deps
	@cmake --preset default >/dev/null
	@$(CMAKE_BUILD) default -j $(JOBS) --target gelbound
	@scripts/play

test: test-fast test-asan test-install test-fuzz

test-fast: deps-test build
	ctest --preset default -j $(JOBS)

test-asan: deps-test build-asan
	ctest --preset asan -j $(JOBS)

# The game as a player installs it: `make install` (PREFIX, default
# /usr/local; DESTDIR honoured) and `make uninstall` from the list of files
# that install wrote; `make package` the Debian package in build/package/.
PREFIX ?= /usr/local

install: build
	cmake --install build --prefix "$(PREFIX)" --strip

uninstall:
	@test -f build/install_manifest.txt || { echo "uninstall: nothing installed from this build" >&2; exit 1; }
	@while IFS= read -r f || [ -n "$$f" ]; do rm -fv "$(DESTDIR)$$f"; done < build/install_manifest.txt
	@for d in share/gelbound/fonts share/gelbound share/doc/gelbound; do \
	  rmdir "$(DESTDIR)$(PREFIX)/$$d" 2>/dev/null || true; done

package: build
	@$(CMAKE_BUILD) default --target package

# The validators of the desktop entry, the metainfo, the manual page and the
# package, and the installed game run from a temporary DESTDIR.
test-install: deps-test package
	scripts/check-install build

# libFuzzer over the game's text readers (clang, AddressSanitizer + UBSan):
# each fuzzer runs FUZZ_SECONDS, growing its corpus in build-fuzz/corpus
# from the seeds in fuzz/seeds; a finding is kept in build-fuzz/artifacts.
FUZZERS = profile_load records settings script binding_label
FUZZ_SECONDS ?= 30

.PHONY: build-fuzz
build-fuzz: deps-test
	@cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

fuzz: build-fuzz
	@mkdir -p build-fuzz/artifacts
	@for f in $(FUZZERS); do \
	  mkdir -p build-fuzz/corpus/$$f; \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s"; \
	  build-fuzz/$${f}_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=build-fuzz/artifacts/$$f- build-fuzz/corpus/$$f fuzz/seeds/$$f \
	    >build-fuzz/$$f.log 2>&1 || { tail -n 60 build-fuzz/$$f.log; exit 1; }; \
	  grep -h "^Done" build-fuzz/$$f.log; \
	done

test-fuzz:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

bench: build
	build/bench/gelbound_bench

clean:
	rm -rf build build-asan build-fuzz
