#!/usr/bin/env bash
# Sets up what is missing, cross-builds the Windows program and its tests with mingw-w64 and runs
# the tests under wine with CTest, headless; then prints how exact the timers are and how long it
# all took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
started=$(date +%s)
"$root/scripts/install-deps.sh" windows
jobs=$(nproc)
# The tests' windows go to the wine session's own Xvfb, never to a desktop that happens to be there.
unset DISPLAY WAYLAND_DISPLAY

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$jobs"
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" || status=$?

# Figures, not a test: the session is started again for them and ended afterwards.
"$root/tests/win32/run-under-wine.sh" "$build/tests/win32/timer_figures.exe" 3 || true
"$root/tests/win32/wine-session.sh" stop "$build/wine"
echo "Windows build and tests took $(($(date +%s) - started)) s"
exit "$status"
