# Two entry points: `make run` and `make test`. Both install what is missing
# (Debian 12, as root), configure with CMake and Ninja, and build.
# SANITIZE=1 builds and tests with AddressSanitizer and UBSan in build-sanitize/.

PACKAGES := g++ cmake ninja-build pkg-config libgtest-dev qt6-base-dev libqcustomplot-dev \
            fonts-liberation2 xvfb xauth xclip appstream desktop-file-utils lintian poppler-utils \
            python3-pyatspi at-spi2-core dbus-daemon dbus-bin

ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
CMAKE_ARGS := -DSANITIZE=ON
else
BUILD_DIR := build
CMAKE_ARGS :=
endif

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZ_PACKAGES := clang libclang-rt-dev
FUZZ_SECONDS ?= 30

.PHONY: run test build deps install-missing clean bench fuzz

run: build
	$(BUILD_DIR)/motorchar

test: build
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

clean:
	rm -rf build build-sanitize build-fuzz

# libFuzzer over parseNumber and formatGeneral, FUZZ_SECONDS each, from the
# seed corpus in fuzz/corpus (new finds stay in build-fuzz/corpus).
fuzz:
	@$(MAKE) --no-print-directory install-missing WANTED="$(FUZZ_PACKAGES) cmake ninja-build"
	CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja
	cmake --build build-fuzz
	for target in parse_number format_general; do \
	    mkdir -p build-fuzz/corpus/$$target && \
	    build-fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        build-fuzz/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

# Start-up time and peak memory against the yardstick program, the time to
# write each kind of result file against QCustomPlot's own export, and a
# chart repaint with the curve against one without (bench/).
bench: build
	@$(MAKE) --no-print-directory install-missing WANTED="time"
	bench/startup.sh $(BUILD_DIR)
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/bench_save_files
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/bench_chart_repaint
