#!/usr/bin/env bash
# Sets up what is missing and builds the Windows packages into out/, cross-built with mingw-w64:
# rotamo-<version>-win64.zip (the program and its licence) and rotamo-<version>-win64.exe (the
# installer). The program and every file in the packages carry the last commit's time rather than
# the build's, so that the same commit gives the same bytes (scripts/check-reproducible.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-package-windows
"$root/scripts/install-deps.sh" windows

SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
# A zip keeps its times as local times without a zone: in UTC they are the same on every machine.
export TZ=UTC0
umask 022

# shellcheck source=scripts/release-options.sh
source "$root/scripts/release-options.sh"
cmake -S "$root" -B "$build" "${windows_release[@]}" -DBUILD_TESTING=OFF -DROTAMO_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G "ZIP;NSIS" -B "$root/out")
rm -rf "$root/out/_CPack_Packages"
ls "$root"/out/rotamo-*-win64.zip "$root"/out/rotamo-*-win64.exe
