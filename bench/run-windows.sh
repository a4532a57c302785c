#!/usr/bin/env bash
# Builds the Windows program's benchmarks, cross-built as the packages build the program (Release,
# in build-bench-windows), and the Linux driver that runs them under wine (in build-bench), then
# runs them all in a wine session of their own with its own Xvfb, stopped afterwards.
# Arguments go to run_wine_benchmarks: [--runs N] [--seconds S] [--cpu-runs C]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" windows

cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-bench" --parallel "$jobs" --target run_wine_benchmarks
cmake -S "$root" -B "$root/build-bench-windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-bench-windows" --parallel "$jobs" --target bench
exec "$root/build-bench/bench/run_wine_benchmarks" --programs "$root/build-bench-windows/bench/win32" "$@"
