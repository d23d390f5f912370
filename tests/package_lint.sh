#!/usr/bin/env bash
# Builds the .deb from the build tree and holds it to Debian's standard:
# lintian with no error and no warning.
# Usage: package_lint.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
status=0
report=$(lintian --fail-on error,warning "$out"/*.deb 2>&1) || status=$?
grep -v 'root privileges' <<<"$report" || true
exit "$status"
