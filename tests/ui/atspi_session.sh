#!/usr/bin/env bash
# Runs a command in a private D-Bus session with the desktop's accessibility
# bus, as a screen reader's desktop has it. Used under run_under_xvfb.sh.
# The command starts only once the accessibility bus answers: a program
# started before would find no bus to announce itself on.
set -euo pipefail
exec dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    "$@"' atspi-session "$@"
