# Two entry points: `make run` and `make test`. Both install what is missing
# (Debian 12, as root), configure with CMake and Ninja, and build.
# SANITIZE=1 builds and tests with AddressSanitizer and UBSan in build-sanitize/.

PACKAGES := g++ cmake ninja-build pkg-config libgtest-dev libmpfr-dev qt6-base-dev qt6-translations-l10n libqcustomplot-dev libzip-dev libpng-dev \
            fonts-liberation2 xvfb xauth xclip appstream desktop-file-utils lintian poppler-utils \
            python3-pyatspi at-spi2-core dbus-daemon dbus-bin
# Only the tests need these.
TEST_PACKAGES := libreoffice-calc-nogui libreoffice-writer-nogui jing php-cli libxml2-utils python3-odf python3-docx unzip orca openbox xdotool x11-xserver-utils chromium chromium-driver python3-selenium \
                 firefox-esr webkit2gtk-driver python3-websocket qpdf locales

# The plain build's tests also open the browser edition (`make web` builds it);
# the sanitizers have nothing of theirs to check in a browser.
ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
CMAKE_ARGS := -DSANITIZE=ON -UMOTORCHAR_PAGE
else
BUILD_DIR := build
CMAKE_ARGS := -DMOTORCHAR_PAGE=$(CURDIR)/build-web/motorchar.html
endif

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZ_PACKAGES := clang libclang-rt-dev
FUZZ_SECONDS ?= 30

.PHONY: run test build deps install-missing ukrainian-locale clean bench fuzz cross web

run: build
	$(BUILD_DIR)/motorchar

test: build $(if $(filter 1,$(SANITIZE)),,web)
	@$(MAKE) --no-print-directory install-missing WANTED="$(TEST_PACKAGES)"
	@$(MAKE) --no-print-directory ukrainian-locale
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR)

deps:
	@$(MAKE) --no-print-directory install-missing WANTED="$(PACKAGES)"

install-missing:
	@missing=$$(for p in $(WANTED); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -q && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

# The C library's uk_UA.UTF-8, which every Ukrainian desktop has and the tests
# run under; generated once.
ukrainian-locale:
	@locale -a | grep -qx 'uk_UA.utf8' || { \
	    $(SUDO) sed -i 's/^# *uk_UA.UTF-8/uk_UA.UTF-8/' /etc/locale.gen && $(SUDO) locale-gen; }

clean:
	rm -rf build build-sanitize build-fuzz build-aarch64 build-wasm build-web

# libFuzzer over parseNumber, formatGeneral, the extended arithmetic against
# MPFR, the class list reader, the Moodle quizzes and the study's readers, FUZZ_SECONDS each, from the seed corpus in
# fuzz/corpus (new finds stay in build-fuzz/corpus).
fuzz:
	@$(MAKE) --no-print-directory install-missing WANTED="$(FUZZ_PACKAGES) cmake ninja-build"
	CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja
	cmake --build build-fuzz
	for target in parse_number format_general extended variant_file quiz study; do \
	    mkdir -p build-fuzz/corpus/$$target && \
	    build-fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        build-fuzz/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

# The numeric core, the workflow and the classwork with their suites on other
# processors, where every text must come out as on x86-64: 64-bit ARM (static,
# under qemu-user) and WebAssembly (emscripten, under node; GMP and MPFR, the
# reference the extended arithmetic is checked against, built from Debian's
# sources once into build-wasm/deps).
CROSS_PACKAGES := cmake ninja-build pkg-config libgtest-dev libmpfr-dev dpkg-dev \
                  g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgmp-dev:arm64 emscripten
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
WASM_DEPS := $(CURDIR)/build-wasm/deps

# The browser edition: build-web/motorchar.html, one self-contained file with
# the core and the workflow compiled to WebAssembly, the page's script,
# styles, fonts and pictures; and
# build-web/site/, the same page as a folder for a web server (its icons
# drawn from the scalable one by librsvg, its main window as the page draws
# it in headless Chromium).
WEB_PACKAGES := cmake ninja-build emscripten python3-fonttools python3-brotli terser fonts-liberation2 librsvg2-bin chromium chromium-driver python3-selenium

web:
	@$(MAKE) --no-print-directory install-missing WANTED="$(WEB_PACKAGES)"
	@# npm comes with Debian's own package, or with a nodejs that bundles it.
	@command -v npm > /dev/null || $(MAKE) --no-print-directory install-missing WANTED=npm
	$(EMSCRIPTEN_ENV) emcmake cmake -S web -B build-web -G Ninja
	$(EMSCRIPTEN_ENV) cmake --build build-web

cross:
	@dpkg --print-foreign-architectures | grep -qx arm64 || $(SUDO) dpkg --add-architecture arm64
	@$(MAKE) --no-print-directory install-missing WANTED="$(CROSS_PACKAGES)"
	cmake -S cross -B build-aarch64 -G Ninja --toolchain $(CURDIR)/cross/aarch64-linux-gnu.cmake
	cmake --build build-aarch64
	ctest --test-dir build-aarch64 --output-on-failure --no-tests=error
	$(EMSCRIPTEN_ENV) cross/build_mpfr_wasm.sh $(WASM_DEPS)
	$(EMSCRIPTEN_ENV) PKG_CONFIG_LIBDIR=$(WASM_DEPS)/lib/pkgconfig \
	    emcmake cmake -S cross -B build-wasm -G Ninja -DCMAKE_FIND_ROOT_PATH=$(WASM_DEPS)
	$(EMSCRIPTEN_ENV) cmake --build build-wasm
	$(EMSCRIPTEN_ENV) ctest --test-dir build-wasm --output-on-failure --no-tests=error

# Start-up time and peak memory against the yardstick program, the time to
# write each kind of result file against QCustomPlot's own export, and a
# chart repaint with the curve against one without; the portable extended
# arithmetic against the native 80-bit type; the command line's batch per variant
# against one report saved from the windows; the browser edition's size, and its
# first paint and readiness in headless Chromium against a blank page that loads
# a WebAssembly module of the same size; the hosted site's first visit over a
# phone's slow network against the single file served the same way, and its
# first and second report saved there against the visit's own start (bench/).
bench: build web
	@$(MAKE) --no-print-directory install-missing WANTED="time $(TEST_PACKAGES)"
	bench/startup.sh $(BUILD_DIR) 31
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/bench_save_files
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/bench_chart_repaint
	$(BUILD_DIR)/bench/bench_core_arithmetic
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/bench_batch_per_variant $(BUILD_DIR)/motorchar
	/usr/bin/python3 bench/page_load.py build-web/motorchar.html
	/usr/bin/python3 bench/hosted_load.py build-web/site build-web/motorchar.html
	/usr/bin/python3 bench/hosted_save.py build-web/site
