# Everything a fresh Debian machine needs: `make run` builds and starts Quorl,
# `make test` builds and runs every test. Both install missing packages first.

BUILD ?= build
BUILD_ASAN ?= build-asan

BUILD_PACKAGES = cmake ninja-build g++ qt6-base-dev fonts-liberation libbenchmark-dev
TEST_PACKAGES = xvfb xdotool x11-utils openbox imagemagick python3 clang libclang-rt-14-dev \
	desktop-file-utils appstream shared-mime-info libxml2-utils
PACKAGE_PACKAGES = dpkg-dev file
PREFIX ?= /usr/local

CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=Release
# The unit and widget tests again, under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the soak run and the fuzz target.
CONFIGURE_ASAN = CC=clang CXX=clang++ cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DQUORL_SANITIZE=ON -DQUORL_E2E=OFF -DQUORL_BUILD_BENCH=OFF
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run test bench build packages test-packages clean install uninstall package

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
	@[ -f $(BUILD_ASAN)/build.ninja ] || $(CONFIGURE_ASAN) -S . -B $(BUILD_ASAN)
	cmake --build $(BUILD_ASAN)
	cd $(BUILD) && ctest --output-on-failure -j 4
	cd $(BUILD_ASAN) && $(SANITIZER_ENV) ctest --output-on-failure -j 4

bench: build
	@tools/install-packages xvfb
	$(BUILD)/bench/quorl_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	python3 bench/run_window_bench.py $(BUILD)/bench/quorl_window_bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	xargs rm -f < $(BUILD)/install_manifest.txt

package: build
	@tools/install-packages $(PACKAGE_PACKAGES)
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
