#!/usr/bin/env bash
# GMP and MPFR for WebAssembly, the reference the core's suite checks the
# extended arithmetic against there; Debian ships them for no such target:
# built with emscripten from Debian's own source packages of the versions installed,
# static, into the folder given. A folder that already holds them is kept, so
# this runs once per build folder (about three minutes).
set -euo pipefail
prefix=$(realpath -m "$1")
[ -f "$prefix/lib/libmpfr.a" ] && [ -f "$prefix/lib/libgmp.a" ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The system's own package sources, as source lists of a private apt state:
# nothing is added to the machine's configuration.
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial"
for list in /etc/apt/sources.list.d/*.sources; do
    sed 's/^Types: deb$/Types: deb-src/' "$list" > "$work/apt/sources.list.d/$(basename "$list")"
done
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$work/apt/sources.list.d/system-src.list"
fi
apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
             -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
             -o APT::Sandbox::User=root) # the folder is private to this script
apt-get "${apt_private[@]}" -q update
# One line per installed architecture; they are the same version.
gmp_version=$(dpkg-query -W -f='${source:Version}\n' libgmp-dev | head -n1)
mpfr_version=$(dpkg-query -W -f='${source:Version}\n' libmpfr-dev | head -n1)
(cd "$work" && apt-get "${apt_private[@]}" -q source "gmp=$gmp_version" "mpfr4=$mpfr_version")

jobs=$(nproc)
# A step's output goes to its log, shown only when the step fails.
quietly() {
    local log=$1
    shift
    "$@" > "$log" 2>&1 || { tail -n 40 "$log"; echo "failed: $*" >&2; exit 1; }
}
configure_for_wasm=(--host=none --build="$(uname -m)-pc-linux-gnu" --prefix="$prefix"
                    --disable-shared --enable-static)

# The +dfsg source leaves out the manual, whose folder configure still lists.
cd "$work"/gmp-*/
mkdir -p doc
printf 'all:\ninstall:\nclean:\ndistclean:\ncheck:\n' > doc/Makefile.in
quietly configure.log emconfigure ./configure "${configure_for_wasm[@]}" --disable-assembly CFLAGS=-O2
quietly make.log emmake make -j"$jobs"
quietly install.log emmake make install

cd "$work"/mpfr4-*/
quietly configure.log emconfigure ./configure "${configure_for_wasm[@]}" --with-gmp="$prefix" --disable-thread-safe CFLAGS=-O2
quietly make.log emmake make -j"$jobs"
quietly install.log emmake make install
