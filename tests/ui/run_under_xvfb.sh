#!/usr/bin/env bash
# Runs a test program on a private Xvfb display with the X11 platform.
set -euo pipefail
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
read -r -t 10 display <&"$displayfd"
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$@"
