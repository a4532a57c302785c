#!/usr/bin/env bash
# Sets up what is missing and builds the Windows packages into out/, cross-built with mingw-w64:
# rotamo-<version>-win64.zip (the program and its licence) and rotamo-<version>-win64.exe (the
# installer). The stripped program carries the last commit's time rather than the build's, so that
# the same sources give the same zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-package-windows
"$root/scripts/install-deps.sh" windows

SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DROTAMO_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G "ZIP;NSIS" -B "$root/out")
rm -rf "$root/out/_CPack_Packages"
ls "$root"/out/rotamo-*-win64.zip "$root"/out/rotamo-*-win64.exe
