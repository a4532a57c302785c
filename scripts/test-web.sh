#!/usr/bin/env bash
# Sets up what is missing, builds the page with Emscripten and runs its tests in Debian's
# Chromium, headless: the game's behaviour tests, the page's own tests and the real page played.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
started=$(date +%s)
"$root/scripts/install-deps.sh" web
# shellcheck source=scripts/suites.sh
source "$root/scripts/suites.sh"
install_page_driver
build_suite web
status=0
test_suite web || status=$?
echo "Web build and tests took $(($(date +%s) - started)) s"
exit "$status"
