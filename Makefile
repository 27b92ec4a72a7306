# Everything a fresh Debian machine needs: `make run` builds and starts Quorl,
# `make test` builds and runs every test. Both install missing packages first.

BUILD ?= build
BUILD_ASAN ?= build-asan
BUILD_PACKAGE ?= build-package

BUILD_PACKAGES = cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools zlib1g-dev fonts-liberation \
	libbenchmark-dev pkg-config libxcb-shm0-dev
# Qt's platform headers and libwayland: the grid's window shown through buffers of its own on Wayland.
BUILD_PACKAGES += qt6-base-private-dev libwayland-dev
TEST_PACKAGES = xvfb xdotool x11-utils x11-xserver-utils xclip openbox imagemagick python3 clang libclang-rt-14-dev \
	desktop-file-utils appstream shared-mime-info libxml2-utils groff-base man-db lintian \
	weston sway qt6-wayland wtype grim qt6-translations-l10n fonts-dejavu-core fontconfig fonts-noto-core
PACKAGE_PACKAGES = dpkg-dev file
# The desktops stage: KDE's and GNOME's compositors, their session bus, and
# Debian's python3-gi to call them over it. Heavy (about 2.3 GB), so kept
# out of `make test`.
DESKTOP_PACKAGES = kwin-wayland mutter dbus-daemon python3-gi xwayland xdotool x11-utils imagemagick
PREFIX ?= /usr/local
# The benchmarks' scripts use Debian's python3-xlib, and the desktops stage
# its python3-gi, which only Debian's own interpreter sees when another
# python3 comes first on the PATH.
BENCH_PYTHON ?= /usr/bin/python3

CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=Release
# The unit and widget tests again, under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the soak run and the fuzz target.
CONFIGURE_ASAN = CC=clang CXX=clang++ cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DQUORL_SANITIZE=ON -DQUORL_E2E=OFF -DQUORL_BUILD_BENCH=OFF
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run test test-desktops bench configure build packages test-packages clean install uninstall package

packages:
	@tools/install-packages $(BUILD_PACKAGES)

test-packages:
	@tools/install-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)

configure: packages
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -S . -B $(BUILD)

build: configure
	cmake --build $(BUILD)

# Only the program: the tests, fuzzers and benchmarks wait for `make test`.
run: configure
	cmake --build $(BUILD) --target quorl
	$(BUILD)/app/quorl

# The tests build with every warning an error, in a build made by `make run` too.
test: test-packages
	@$(CONFIGURE) -DQUORL_WARNINGS_AS_ERRORS=ON -S . -B $(BUILD) > /dev/null
	cmake --build $(BUILD)
	@$(CONFIGURE_ASAN) -DQUORL_WARNINGS_AS_ERRORS=ON -S . -B $(BUILD_ASAN) > /dev/null
	cmake --build $(BUILD_ASAN)
	cd $(BUILD) && ctest --output-on-failure -j 4
	cd $(BUILD_ASAN) && $(SANITIZER_ENV) ctest --output-on-failure -j 4
	$(MAKE) --no-print-directory package
	tools/check-package $(BUILD)

# The real program under headless KWin (at scale 1 and 2, and its Xwayland)
# and mutter (and its Xwayland); run it before a change to the display lands.
test-desktops: build
	@tools/install-packages $(DESKTOP_PACKAGES)
	harness/private-home $(BENCH_PYTHON) tests/e2e/run_desktops.py $(BUILD)/app/quorl $(BUILD)/e2e-output-desktops

bench: build
	@tools/install-packages xvfb weston sway qt6-wayland python3-xlib
	harness/private-home $(BUILD)/bench/quorl_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(BENCH_PYTHON) bench/run_window_bench.py $(BUILD)/bench/quorl_window_bench
	$(BENCH_PYTHON) tests/e2e/run_close_stress.py $(BUILD)/app/quorl $(BUILD)/close-stress

install: build
	tools/install-tracked install $(BUILD) $(PREFIX)

# Removes exactly what the last `make install` from this build put there.
uninstall:
	tools/install-tracked uninstall $(BUILD)

# A build of its own, with the program in games/ as Debian's games are.
package: packages
	@tools/install-packages $(PACKAGE_PACKAGES)
	@[ -f $(BUILD_PACKAGE)/build.ninja ] || $(CONFIGURE) -DQUORL_BUILD_TESTS=OFF -DQUORL_INSTALL_BINDIR=games \
		-S . -B $(BUILD_PACKAGE)
	cmake --build $(BUILD_PACKAGE)
	cd $(BUILD_PACKAGE) && cpack -B $(CURDIR)/$(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_PACKAGE)
