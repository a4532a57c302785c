#!/usr/bin/env bash
# Sets up what is missing and builds the game's Debian package into out/.
# Install it with:  sudo apt install ./out/rotamo_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-package
"$root/scripts/install-deps.sh" package

# The same commit gives the same package: every time in it is the last commit's, and the modes of
# the package's own members do not follow the builder's umask.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
umask 022

# The compiler and linker flags every package in Debian is built with, hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -B "$root/out")
rm -rf "$root/out/_CPack_Packages"
ls "$root"/out/*.deb
