#!/usr/bin/env bash
# Runs a command in a private D-Bus session with the desktop's accessibility
# bus, as a screen reader's desktop has it. Used under run_under_xvfb.sh.
set -euo pipefail
exec dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    "$@"' atspi-session "$@"
