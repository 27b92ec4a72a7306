# Everything a fresh Debian machine needs: `make run` builds and starts Quorl,
# `make test` builds and runs every test. Both install missing packages first.

BUILD ?= build
BUILD_ASAN ?= build-asan

BUILD_PACKAGES = cmake ninja-build g++ qt6-base-dev fonts-liberation libbenchmark-dev
TEST_PACKAGES = xvfb xdotool x11-utils imagemagick xauth

CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=Release

.PHONY: run test bench build packages test-packages clean

packages:
	@tools/install-packages $(BUILD_PACKAGES)

test-packages:
	@tools/install-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)

build: packages
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -S . -B $(BUILD)
	cmake --build $(BUILD)

run: build
	$(BUILD)/app/quorl

test: test-packages
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -S . -B $(BUILD)
	cmake --build $(BUILD)
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j 4

bench: build
	$(BUILD)/bench/quorl_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
