#!/usr/bin/env bash
# Sets up what is missing, cross-builds the Windows program and its tests with mingw-w64 and runs
# the tests under wine with CTest, headless; then prints how exact the timers are and how long it
# all took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
started=$(date +%s)
"$root/scripts/install-deps.sh" windows
# The tests' windows go to the wine session's own Xvfb, never to a desktop that happens to be there.
unset DISPLAY WAYLAND_DISPLAY
# shellcheck source=scripts/suites.sh
source "$root/scripts/suites.sh"
build_suite windows
status=0
test_suite windows || status=$?
windows_timer_figures
echo "Windows build and tests took $(($(date +%s) - started)) s"
exit "$status"
