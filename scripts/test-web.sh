#!/usr/bin/env bash
# Sets up what is missing, builds the page with Emscripten and runs its tests in Debian's
# Chromium, headless: the game's behaviour tests, the page's own tests and the real page played.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-web
started=$(date +%s)
"$root/scripts/install-deps.sh" web
# puppeteer-core at the version of the lock file; it never downloads a browser.
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
# Debian's Emscripten runs its JavaScript optimizer with Debian's node modules.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)

emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$jobs"
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(( jobs < 8 ? jobs : 8 ))" || status=$?
echo "Web build and tests took $(($(date +%s) - started)) s"
exit "$status"
