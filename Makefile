# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_BUILD = cmake --build --preset

.PHONY: all deps deps-test build play test test-fast test-asan test-install test-fuzz fuzz bench clean
.PHONY: install uninstall package web web-serve test-web bench-web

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

test: test-fast test-asan test-install test-fuzz test-web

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
# each fuzzer runs FUZZ_SECONDS, JOBS of them at once, growing its corpus in build-fuzz/corpus
# from the seeds in fuzz/seeds; a finding is kept in build-fuzz/artifacts.
FUZZERS = profile_load records settings script binding_label ledger replay
FUZZ_SECONDS ?= 30

.PHONY: build-fuzz
build-fuzz: deps-test
	@cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

fuzz: build-fuzz
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS) $(JOBS) $(FUZZERS)

test-fuzz:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

# The game as a web page in build-web/: emscripten and the libraries built
# from Debian's sources (kept in build-web/deps while their versions stay).
WEB_PREFIX = $(CURDIR)/build-web/deps/prefix
WEB_ENV = NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR=$(WEB_PREFIX)/lib/pkgconfig
WEB_PORT ?= 8080
WEB_HOST ?= 127.0.0.1

WEB_SENT = index.html page-lines.js gelbound.js gelbound.wasm gelbound.data manifest.webmanifest sw.js icon.svg

web: deps
	@scripts/install-deps --web
	@scripts/build-web-deps build-web/deps $(JOBS)
	@$(WEB_ENV) emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DGELBOUND_TESTS=OFF -DGELBOUND_BENCH=OFF \
	  -DCMAKE_PREFIX_PATH=$(WEB_PREFIX) -DCMAKE_FIND_ROOT_PATH=$(WEB_PREFIX) >/dev/null
	@$(WEB_ENV) cmake --build build-web -j $(JOBS)
	@# The page's icons are the game's own, painted by the desktop game (its tests are not needed for that).
	@cmake --preset default >/dev/null
	@$(CMAKE_BUILD) default -j $(JOBS) --target gelbound
	@build/gelbound --write-icons build-web/icons >/dev/null
	@for size in 192 256 512; do \
	  cp build-web/icons/hicolor/$${size}x$${size}/apps/io.github.gelbound.Gelbound.png build-web/icon-$$size.png; done
	@cp build-web/icons/hicolor/scalable/apps/io.github.gelbound.Gelbound.svg build-web/icon.svg
	@# The maskable icon: the game's icon within the safe middle, on the page's colour to the edges.
	@{ echo '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 100 100">'; \
	  echo '<rect width="100" height="100" fill="#17202e"/>'; \
	  sed '1s/width="[0-9]*" height="[0-9]*"/x="17" y="17" width="66" height="66"/' build-web/icon.svg; \
	  echo '</svg>'; } > build-web/icon-maskable.svg
	@rsvg-convert -w 512 -h 512 -o build-web/icon-maskable-512.png build-web/icon-maskable.svg
	@# Compressed copies, which scripts/serve-web sends to the browsers that take them.
	@cd build-web && for f in $(WEB_SENT); do gzip -9 -n -k -f $$f && brotli -q 11 -k -f $$f; done

web-serve: web
	@scripts/serve-web build-web $(WEB_PORT) $(WEB_HOST)

# The browser test: playwright-core from the lockfile drives Debian's chromium.
test-web: web
	@mkdir -p build-web/browser-test
	@cp tests/web/package.json tests/web/package-lock.json build-web/browser-test/
	@cd build-web/browser-test && npm ci --no-audit --no-fund --loglevel=error >/dev/null
	NODE_PATH=build-web/browser-test/node_modules node tests/web/browser-test.js build-web

# The benchmarks, then the arena in a real window on two cores for a minute
# (scripts/window-check: the frame log's median and 99th percentile).
bench: build
	build/bench/gelbound_bench
	scripts/window-check build/gelbound

# The web build's frame rate on a throttled phone-sized page (bench/web-frames.js).
bench-web: web
	@mkdir -p build-web/browser-test
	@cp tests/web/package.json tests/web/package-lock.json build-web/browser-test/
	@cd build-web/browser-test && npm ci --no-audit --no-fund --loglevel=error >/dev/null
	NODE_PATH=build-web/browser-test/node_modules node bench/web-frames.js build-web

clean:
	rm -rf build build-asan build-fuzz build-web
