#!/usr/bin/env bash
# Sets up what is missing, builds the page with Emscripten and runs its tests in Debian's
# Chromium, headless: the game's behaviour tests, the page's own tests and the real page played.
# The page is played twice: built as Release (build-web), and built as RelWithDebInfo
# (build-web-relwithdebinfo), whose optimiser inlines less, so that the page's waits are seen to
# work whatever was inlined. The second page is built and played beside the first build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
started=$(date +%s)
"$root/scripts/install-deps.sh" web
# shellcheck source=scripts/suites.sh
source "$root/scripts/suites.sh"
install_page_driver
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(build_suite web-debuginfo && test_suite web-debuginfo) >"$log" 2>&1 &
debuginfo=$!
status=0
build_suite web && test_suite web || status=$?
debuginfo_status=0
wait "$debuginfo" || debuginfo_status=$?
echo "The page built as RelWithDebInfo:"
cat "$log"
[ "$debuginfo_status" -eq 0 ] || status=$debuginfo_status
echo "Web build and tests took $(($(date +%s) - started)) s"
exit "$status"
