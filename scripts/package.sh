#!/usr/bin/env bash
# Sets up what is missing and builds the game's Debian package into out/.
# Install it with:  sudo apt install ./out/rotamo_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-package
"$root/scripts/install-deps.sh" package

# The compiler and linker flags every package in Debian is built with, hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -B "$root/out")
rm -rf "$root/out/_CPack_Packages"
ls "$root"/out/*.deb
