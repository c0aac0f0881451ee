# `make run` builds and starts the calculator; `make test` builds and runs every test.
JOBS ?= $(shell nproc)
BUILD ?= build/release

.PHONY: run test build sanitize coverage bench install clean

build:
	@scripts/setup.sh
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/tavelox

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@scripts/setup.sh
	@cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVELOX_SANITIZE=ON -DTAVELOX_BENCH=OFF >/dev/null
	@cmake --build build/sanitize -j $(JOBS)
	@cd build/sanitize && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
