# Front door for building, running and testing Vantrel on Debian 12 and 13.
# Every target installs the Debian packages it needs first, if any are missing.

# LLVM for the fuzzer (clang with libFuzzer) and the formatter. 19 is
# Debian 13's own. Debian 12's own, 14, cannot compile the C++23 of the
# core (std::expected); Debian 12 carries LLVM 19 as well, in its main
# archive. One version on both releases gives one formatting, checked alike.
LLVM_VERSION := 19

# The Debian packages the project needs, one list per purpose, named alike on
# Debian 12 and 13. Each target installs only the lists it uses: `make run`
# needs just the first.
# Building and running the program:
PACKAGES_RUN     := cmake ninja-build g++ make qt6-base-dev libxcb1-dev fonts-liberation
# The CUPS headers, to ask the print server what Qt's print support does not
# pass on (the library itself comes with Qt's print support):
PACKAGES_RUN     += libcups2-dev
# Only to start the program where there is no display (the line `make run`
# prints then):
PACKAGES_VIRTUAL_DISPLAY := xvfb xauth
# `make test`, which also runs the fuzzer briefly: virtual display and desktop,
# print server with a PDF printer, accessibility bus, the checkers of the
# menu entry, metainfo and manual page; and the formatter of the house style:
PACKAGES_TEST    := xvfb xauth xdotool imagemagick cups printer-driver-cups-pdf poppler-utils \
                    openbox wmctrl x11-utils weston qt6-wayland qt6ct \
                    dbus at-spi2-core python3-pyatspi \
                    appstream desktop-file-utils man-db
PACKAGES_FORMAT  := clang-format-$(LLVM_VERSION)
PACKAGES_FUZZ    := clang-$(LLVM_VERSION) libclang-rt-$(LLVM_VERSION)-dev
# The screen reader the program is heard with, and its speech: espeak-ng
# through speech-dispatcher (whose espeak-ng module comes in a package of
# its own):
PACKAGES_TEST    += orca speech-dispatcher speech-dispatcher-espeak-ng
# xrdb, to set the desktop's font DPI (Xft.dpi) in the tests:
PACKAGES_TEST    += x11-xserver-utils
# xclip, to own and read the clipboard in the paste test:
PACKAGES_TEST    += xclip
# The end-to-end tests also run under the window managers of GNOME (mutter)
# and KDE (kwin, with its Breeze frame), on X11, and on two monitors (xrandr):
PACKAGES_TEST    += mutter kwin-x11 kwin-style-breeze
# kwin's shortcut service (the close key): Plasma 6 (Debian 13) has it in a
# package of its own, which kwin only recommends; Plasma 5 (Debian 12) has it
# with its libraries, and no package of that name.
DEBIAN_RELEASE   := $(shell . /etc/os-release 2>/dev/null && echo "$$VERSION_ID")
PACKAGES_TEST    += $(if $(filter 12,$(DEBIAN_RELEASE)),,kglobalacceld)
# Benchmarks: start-up under a virtual display, instructions counted by
# callgrind, printing to a PDF printer:
PACKAGES_BENCH   := libbenchmark-dev xvfb xauth cups printer-driver-cups-pdf valgrind
# The Debian package and its checks on a clean system of this release (and
# the timing of a first `make run` there), and `make test` on a clean
# Debian 13:
PACKAGES_PACKAGE := dpkg-dev debootstrap debian-archive-keyring lintian appstream desktop-file-utils \
                    imagemagick git xvfb xdotool

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
VANTREL_WALK_STEPS ?= 100000

.PHONY: all deps deps-test deps-fuzz deps-format deps-bench deps-package build program run test test-default test-asan \
        test-debian13 fuzz fuzz-short soak bench pictures screenshots format package package-check first-run-check \
        first-run-check-debian13

all: build

# Installs whichever of the given packages are missing.
define install-missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES_RUN))
deps-test: deps
	$(call install-missing,$(PACKAGES_TEST) $(PACKAGES_FORMAT) $(PACKAGES_FUZZ))
deps-fuzz: deps
	$(call install-missing,$(PACKAGES_FUZZ))
deps-format:
	$(call install-missing,$(PACKAGES_FORMAT))
deps-bench: deps
	$(call install-missing,$(PACKAGES_BENCH))
deps-package: deps
	$(call install-missing,$(PACKAGES_PACKAGE))

build/%/build.ninja: | deps
	cmake --preset $*

# The fuzzer's clang is the release's LLVM_VERSION (above).
build/fuzz/build.ninja: | deps-fuzz
	cmake --preset fuzz -DCMAKE_CXX_COMPILER=clang++-$(LLVM_VERSION)

build: deps build/default/build.ninja
	cmake --build --preset default -j $(JOBS)

# Only the program, not the tests: what a first `make run` waits for.
program: deps build/default/build.ninja
	cmake --build --preset default -j $(JOBS) --target vantrel

run: program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found. Start the program under a virtual display with:"; \
	  echo "  $(if $(SUDO),$(SUDO) )apt-get install -y --no-install-recommends $(PACKAGES_VIRTUAL_DISPLAY) &&" \
	    "xvfb-run -a -s '-screen 0 1280x1024x24' build/default/ui/vantrel"; \
	  exit 1; \
	fi
	build/default/ui/vantrel

# A static pattern: make searches no implicit rule for a phony target.
test-default test-asan: test-%: deps-test build/%/build.ninja
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

test: test-default test-asan fuzz-short

# `make test` again on a clean Debian 13 made with debootstrap (kept in
# build/debian13/, as root), from a fresh clone of this commit: what a
# builder who installs Debian today meets. On a Debian 13 machine it is
# the same as `make test`.
test-debian13: deps-package
	$(SUDO) tests/package/make_test_on_clean_machine.sh . build/debian13 trixie

build/fuzz/fuzz/vantrel_fuzz: deps-fuzz build/fuzz/build.ninja FORCE
	cmake --build --preset fuzz -j $(JOBS)

fuzz: build/fuzz/fuzz/vantrel_fuzz
	fuzz/run build/fuzz/fuzz/vantrel_fuzz $(FUZZ_SECONDS)

fuzz-short: build/fuzz/fuzz/vantrel_fuzz
	fuzz/run build/fuzz/fuzz/vantrel_fuzz 20

# A long random walk of user actions over the program, from a fresh seed each
# time; the seed comes first, to replay what it finds. First in the ordinary
# build, reporting the heap in use (glibc's count) and the resident memory
# after 10,000 steps and at the end, which may stand at most 2 MB higher;
# then the same walk in the sanitizer build.
VANTREL_WALK_MEMORY_AT ?= 10000,$(VANTREL_WALK_STEPS)

soak: deps build/default/build.ninja build/asan/build.ninja
	cmake --build --preset default -j $(JOBS) --target tst_random_walk
	cmake --build --preset asan -j $(JOBS) --target tst_random_walk
	@seed=$${VANTREL_WALK_SEED:-$$(date +%s)}; echo "soak: VANTREL_WALK_SEED=$$seed VANTREL_WALK_STEPS=$(VANTREL_WALK_STEPS)"; \
	  VANTREL_WALK_SEED=$$seed VANTREL_WALK_STEPS=$(VANTREL_WALK_STEPS) QTEST_FUNCTION_TIMEOUT=86400000 \
	  VANTREL_WALK_MEMORY_AT=$(VANTREL_WALK_MEMORY_AT) \
	  build/default/tests/ui/tst_random_walk walkKeepsTheRules && \
	  VANTREL_WALK_SEED=$$seed VANTREL_WALK_STEPS=$(VANTREL_WALK_STEPS) QTEST_FUNCTION_TIMEOUT=86400000 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer-suppressions.txt:print_suppressions=0 \
	  build/asan/tests/ui/tst_random_walk walkKeepsTheRules

bench: deps-bench build/bench/build.ninja
	cmake --build --preset bench -j $(JOBS)
	build/bench/bench/vantrel_core_bench
	bench/startup/run build/bench
	bench/windows/run build/bench

# Rewrites every C++ file of the project as .clang-format says; `make test`
# checks that none is left otherwise. Needs only the formatter.
format: deps-format
	find core ui tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format-$(LLVM_VERSION) -i

# Redraws the pictures in assets/ with the program in tools/paint_pictures/;
# the output is the same on every run.
pictures: deps
	cmake -S . -B build/pictures -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVANTREL_BUILD_PICTURE_TOOL=ON -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_UI=OFF
	cmake --build build/pictures --target vantrel_paint_pictures -j $(JOBS)
	QT_QPA_PLATFORM=offscreen build/pictures/tools/paint_pictures/vantrel_paint_pictures assets

# Pictures of every window, as a user reaches it, under a virtual display:
# at 100 % in screenshots/, and at 150 % (as many laptops run) in screenshots/150/.
screenshots: deps-test build
	rm -rf screenshots
	xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/default/tests/e2e/vantrel_screenshot_tour screenshots
	QT_SCALE_FACTOR=1.5 xvfb-run -a -s "-screen 0 1920x1536x24 -noreset" \
	  build/default/tests/e2e/vantrel_screenshot_tour screenshots/150

# The Debian package, in build/package/, for the release this machine runs
# (its version says which: 1.2+deb12, 1.2+deb13). Built with that release's
# hardening flags, all of them, as dpkg-buildflags gives them. Configured
# every time, so that changed flags reach the package.
PACKAGE_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps-package
	cmake --preset package \
	  -DCMAKE_CXX_FLAGS="-D_GLIBCXX_ASSERTIONS $$($(PACKAGE_FLAGS) CPPFLAGS) $$($(PACKAGE_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(PACKAGE_FLAGS) LDFLAGS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$$($(PACKAGE_FLAGS) LDFLAGS)"
	cmake --build --preset package -j $(JOBS)
	cpack --preset package

PACKAGE_FILE = $$(ls -t build/package/vantrel_*.deb | head -n 1)

# Holds the package against lintian, appstreamcli and desktop-file-validate,
# then installs it on a clean system of the release it was built for and
# starts the program there. The
# base system is made once with debootstrap and kept in build/package-check/;
# each run copies it afresh and downloads the program's dependencies (80 MB).
package-check: package
	tests/package/check_package_contents.sh "$(PACKAGE_FILE)"
	$(SUDO) tests/package/check_on_clean_machine.sh "$(PACKAGE_FILE)" build/package-check

# Times a newcomer's first `make run` on a clean system of this release (the root of
# package-check, with only make added): from a fresh clone of this commit to
# the main screen on a virtual display.
first-run-check: deps-package
	$(SUDO) tests/package/first_run_on_clean_machine.sh . build/package-check
# The same on a clean Debian 13 (the root of test-debian13).
first-run-check-debian13: deps-package
	$(SUDO) tests/package/first_run_on_clean_machine.sh . build/debian13 trixie

.PHONY: FORCE
FORCE:
