#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test headless:
# once as built for release, once under AddressSanitizer and UndefinedBehaviorSanitizer;
# then the Windows program, cross-built and tested under wine; then the page, in Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
jobs=$(nproc)
unset DISPLAY WAYLAND_DISPLAY

cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-test" --parallel "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure --parallel "$jobs"

# Any sanitizer report fails the run: halt_on_error makes the process exit non-zero.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp"
# The benchmarks print figures and are built once, above; a sanitized build would only slow them.
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DROTAMO_SANITIZE=ON -DROTAMO_BENCH=OFF >/dev/null
cmake --build "$root/build-sanitize" --parallel "$jobs"
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"

"$root/scripts/test-windows.sh"
"$root/scripts/test-web.sh"
