#!/usr/bin/env bash
# Builds the .deb from the build tree and holds it to Debian's standard:
# lintian with no error and no warning, and the shared libraries the program
# links (Qt's widgets among them) among its dependencies.
# Usage: package_lint.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
status=0
report=$(lintian --fail-on error,warning "$out"/*.deb 2>&1) || status=$?
grep -v 'root privileges' <<<"$report" || true
depends=$(dpkg-deb -f "$out"/*.deb Depends)
for library in libqt6widgets6; do
    if ! grep -q "$library" <<<"$depends"; then
        echo "the package does not depend on $library: $depends"
        status=1
    fi
done
exit "$status"
