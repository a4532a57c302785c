#!/usr/bin/env bash
# Builds the benchmarks in build-bench and runs them all, offscreen and under a private Xvfb.
# Arguments go to run_benchmarks: [--runs N] [--seconds S] [--cpu-runs C]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-bench" --parallel "$(nproc)" --target bench
exec "$root/build-bench/bench/run_benchmarks" "$@"
