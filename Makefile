# Two entry points: `make run` and `make test`. Both install what is missing
# (Debian 12, as root), configure with CMake and Ninja, and build.
# SANITIZE=1 builds and tests with AddressSanitizer and UBSan in build-sanitize/.

PACKAGES := g++ cmake ninja-build pkg-config libgtest-dev qt6-base-dev libqcustomplot-dev \
            fonts-liberation2 xvfb xauth xclip appstream desktop-file-utils

ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
CMAKE_ARGS := -DSANITIZE=ON
else
BUILD_DIR := build
CMAKE_ARGS :=
endif

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps clean bench

run: build
	$(BUILD_DIR)/motorchar

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR)

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -q && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

clean:
	rm -rf build build-sanitize

# Start-up time and peak memory against the yardstick program (bench/).
bench: build
	@command -v /usr/bin/time >/dev/null || { $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q time; }
	bench/startup.sh $(BUILD_DIR)
