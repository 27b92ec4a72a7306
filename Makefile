# Everything a fresh Debian machine needs beyond make and git: `make run` builds and starts Quorl,
# `make test` builds and runs every test. Both install missing packages first.

BUILD ?= build
BUILD_ASAN ?= build-asan
BUILD_PACKAGE ?= build-package

# The Debian packages each command installs before it runs, a list for each
# thing the commands serve, and in each the users of every package.
#
# The build: CMake and Ninja; the compiler; Qt's widgets, with its X11
# platform plugin; qt6-tools-dev's CMake functions and qt6-l10n-tools'
# lrelease and lupdate for the translations (tools/check-translations too);
# zlib for gzip-compressed patterns (patterns/formats); pkg-config and
# libxcb-shm0-dev for the X server's shared-memory buffers (display/);
# libbenchmark-dev for bench/, built with everything but `make run`'s program.
BUILD_PACKAGES = cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools zlib1g-dev \
	pkg-config libxcb-shm0-dev libbenchmark-dev
# The program as it runs, wherever a command starts it: the font its windows
# ask for, and Qt's Wayland plugin, which it runs on under a Wayland desktop.
RUN_PACKAGES = fonts-liberation qt6-wayland
# `make test`, besides the build and the program:
# - the sanitizer build and the fuzzers: clang, and libclang-rt-14-dev, its
#   sanitizer and libFuzzer runtimes;
# - the end-to-end suites (tests/e2e, harness/, tests/checks): python3; xvfb
#   (Xvfb); openbox; xdotool; x11-utils (xprop, xwininfo); x11-xserver-utils
#   (xrandr, the two monitors of run_scaled.py); xclip (the selection in
#   run_e2e.py); imagemagick (import and convert, the screenshots); weston
#   (and weston-screenshooter); sway; wtype and grim (keys and pictures on
#   sway); passwd (useradd, for the user sway runs as under root); mount
#   (the full and the read-only folder of run_e2e.py);
# - the tests' font sets (tests/CMakeLists.txt): fontconfig (fc-list),
#   fonts-dejavu-core and fonts-noto-core, beside fonts-liberation;
# - qt6-translations-l10n: Qt's own translations, which the language tests load;
# - the checks of what is installed: desktop-file-utils (desktop-file-validate),
#   appstream (appstreamcli), shared-mime-info (update-mime-database),
#   libxml2-utils (xmllint), groff-base (groff, the manual page), and lintian
#   (tools/check-package).
TEST_PACKAGES = clang libclang-rt-14-dev \
	python3 xvfb openbox xdotool x11-utils x11-xserver-utils xclip imagemagick weston sway wtype grim passwd mount \
	fontconfig fonts-dejavu-core fonts-noto-core qt6-translations-l10n \
	desktop-file-utils appstream shared-mime-info libxml2-utils groff-base lintian
# `make package`: dpkg-dev's dpkg-shlibdeps, which finds the package's library
# dependencies, and file, with which CPack finds the binaries to strip.
PACKAGE_PACKAGES = dpkg-dev file
# The desktops stage (tests/e2e/run_desktops.py): KDE's and GNOME's
# compositors and the Xwayland they run, a session bus for each, python3-gi
# to call them over it, and for the program on their Xwayland xdotool,
# x11-utils (xwininfo) and imagemagick (import). Heavy (about 2.3 GB), so
# kept out of `make test`.
DESKTOP_PACKAGES = kwin-wayland mutter xwayland dbus-daemon python3 python3-gi xdotool x11-utils imagemagick
# `make bench`: the window bench on weston, sway and Xvfb, with python3-xlib
# for its X11 client (bench/run_window_bench.py), and the start-and-end
# rounds on sway, typed with wtype and seen with grim (run_close_stress.py).
BENCH_PACKAGES = python3 python3-xlib xvfb weston sway wtype grim passwd
# `make run-check`: `make run` on an X server of its own (tools/check-run).
RUN_CHECK_PACKAGES = xvfb xdotool
PREFIX ?= /usr/local
# The benchmarks' scripts use Debian's python3-xlib, and the desktops stage
# its python3-gi, which only Debian's own interpreter sees when another
# python3 comes first on the PATH.
BENCH_PYTHON ?= /usr/bin/python3
# The Python scripts find the harness's modules (the display servers,
# programs.py) through PYTHONPATH, as CTest runs them.
RUN_SCRIPT = env PYTHONPATH=$(CURDIR)/harness $(BENCH_PYTHON)

CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=Release
# The unit and widget tests again, under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the soak run and the fuzz target.
CONFIGURE_ASAN = CC=clang CXX=clang++ cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DQUORL_SANITIZE=ON -DQUORL_E2E=OFF -DQUORL_BUILD_BENCH=OFF
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run run-check test test-desktops bench configure build packages test-packages clean install uninstall package

packages:
	@tools/install-packages $(BUILD_PACKAGES) $(RUN_PACKAGES)

test-packages:
	@tools/install-packages $(BUILD_PACKAGES) $(RUN_PACKAGES) $(TEST_PACKAGES)

configure: packages
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -S . -B $(BUILD)

build: configure
	cmake --build $(BUILD)

# Only the program: the tests, fuzzers and benchmarks wait for `make test`.
run: configure
	cmake --build $(BUILD) --target quorl
	$(BUILD)/app/quorl

# `make run` as a user types it, checked where no one watches: on an X server
# of its own it must show Quorl's main window, which Ctrl+Q then ends.
run-check:
	@tools/install-packages $(RUN_CHECK_PACKAGES)
	harness/private-home tools/check-run $(MAKE) BUILD=$(BUILD)

# The tests build with every warning an error, in a build made by `make run` too.
# The package and its check come before the tests, so that the run ends with
# ctest's own summary, by which CI judges it.
test: test-packages
	@$(CONFIGURE) -DQUORL_WARNINGS_AS_ERRORS=ON -S . -B $(BUILD) > /dev/null
	cmake --build $(BUILD)
	@$(CONFIGURE_ASAN) -DQUORL_WARNINGS_AS_ERRORS=ON -S . -B $(BUILD_ASAN) > /dev/null
	cmake --build $(BUILD_ASAN)
	$(MAKE) --no-print-directory package
	tools/check-package $(BUILD)
	cd $(BUILD) && ctest --output-on-failure -j 4
	cd $(BUILD_ASAN) && $(SANITIZER_ENV) ctest --output-on-failure -j 4

# The real program under headless KWin (at scale 1 and 2, and its Xwayland)
# and mutter (and its Xwayland); run it before a change to the display lands.
test-desktops: build
	@tools/install-packages $(DESKTOP_PACKAGES)
	harness/private-home $(RUN_SCRIPT) tests/e2e/run_desktops.py $(BUILD)/app/quorl $(BUILD)/e2e-output-desktops

bench: build
	@tools/install-packages $(BENCH_PACKAGES)
	harness/private-home $(BUILD)/bench/quorl_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(RUN_SCRIPT) bench/run_window_bench.py $(BUILD)/bench/quorl_window_bench
	$(RUN_SCRIPT) tests/e2e/run_close_stress.py $(BUILD)/app/quorl $(BUILD)/close-stress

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
