# `make run` builds and starts the calculator; `make test` builds and runs every test.
JOBS ?= $(shell nproc)
BUILD ?= build/release
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local
CLANG_FORMAT ?= clang-format

.PHONY: run test build sanitize coverage fuzz bench install clean deb format format-check

build:
	@scripts/setup.sh
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/tavelox

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The program and its man page into PREFIX (/usr/local by default; DESTDIR is honoured).
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package (CPack), from a build of the program alone (no tests, no benchmarks) in
# build/deb, in build/deb/package, checked with dpkg-deb: its files, the gzipped man page,
# and a Depends line computed by dpkg-shlibdeps.
deb:
	@scripts/setup.sh
	@cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELOX_TESTS=OFF -DTAVELOX_BENCH=OFF >/dev/null
	@cmake --build build/deb -j $(JOBS)
	@rm -f build/deb/package/tavelox_*.deb
	@cd build/deb && cpack -G DEB >/dev/null
	@scripts/check_deb.sh build/deb/package/tavelox_*.deb

# Every figure of the README's "Speed and size", from a Release build in build/bench (about
# two minutes; run it on a quiet machine).
bench:
	@scripts/setup.sh
	@bench/measure.sh build/bench

# Every C++ file formatted with the project's .clang-format: `format-check` lists the files
# that differ and fails, `format` rewrites them.
FORMAT_FILES = $(shell find src tests fuzz bench -name '*.cpp' -o -name '*.h' | sort)
format-check:
	@scripts/setup.sh --format
	@$(CLANG_FORMAT) --dry-run -Werror $(FORMAT_FILES) || \
		{ echo "format-check: the files above are not formatted (make format)" >&2; exit 1; }
format:
	@$(CLANG_FORMAT) -i $(FORMAT_FILES)

# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@scripts/setup.sh
	@cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVELOX_SANITIZE=ON -DTAVELOX_BENCH=OFF >/dev/null
	@cmake --build build/sanitize -j $(JOBS)
	@cd build/sanitize && ctest --output-on-failure -j $(JOBS)

# Line coverage of the unit and scripted suites, from a build of its own; prints gcovr's
# summary. The terminal backend and main.cpp are left out: only the end-to-end tests reach them.
coverage:
	@scripts/setup.sh --dev
	@cmake -S . -B build/coverage -DCMAKE_BUILD_TYPE=Debug -DTAVELOX_COVERAGE=ON -DTAVELOX_BENCH=OFF >/dev/null
	@cmake --build build/coverage -j $(JOBS)
	@find build/coverage -name '*.gcda' -delete
	@cd build/coverage && ctest -LE e2e -j $(JOBS) --output-on-failure
	@gcovr --root . --object-directory build/coverage --filter 'src/' \
		--exclude 'src/platform/terminal_.*' --exclude 'src/app/main\.cpp' -j $(JOBS) \
		--txt build/coverage/coverage.txt --print-summary

# Each libFuzzer target (clang, ASan, UBSan) built in build/fuzz and run for FUZZ_SECONDS.
fuzz:
	@scripts/setup.sh --dev
	@fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build
