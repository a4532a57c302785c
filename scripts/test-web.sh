#!/usr/bin/env bash
# Sets up what is missing, builds the page with Emscripten and runs its tests in Debian's
# Chromium, headless: the game's behaviour tests, the page's own tests and the real page played.
# The page is played twice: built as Release, and built as RelWithDebInfo (build-web-relwithdebinfo),
# the project's default build type, whose optimiser inlines less, so that the page's waits are
# seen to work whatever was inlined. The two builds run at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-web
debuginfo_build=$root/build-web-relwithdebinfo
started=$(date +%s)
"$root/scripts/install-deps.sh" web
# puppeteer-core at the version of the lock file; it never downloads a browser.
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
# Debian's Emscripten runs its JavaScript optimizer with Debian's node modules.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)

tests=$(( jobs < 8 ? jobs : 8 ))

emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null &
release_configure=$!
emcmake cmake -S "$root" -B "$debuginfo_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
wait "$release_configure"
# The second build makes and plays only its page, beside the first; its output follows the first's.
# The checked page is the same in both builds.
(
    cmake --build "$debuginfo_build" --parallel "$jobs" --target rotamo &&
        ctest --test-dir "$debuginfo_build" --output-on-failure --parallel "$tests" \
            -R '^test_page_' -E '^test_page_waits_checked$'
) >"$debuginfo_build/test-web.log" 2>&1 &
debuginfo_run=$!
status=0
cmake --build "$build" --parallel "$jobs" && ctest --test-dir "$build" --output-on-failure --parallel "$tests" || status=$?
debuginfo_status=0
wait "$debuginfo_run" || debuginfo_status=$?
echo "The page built as RelWithDebInfo ($debuginfo_build):"
cat "$debuginfo_build/test-web.log"
[ "$debuginfo_status" -eq 0 ] || status=$debuginfo_status
echo "Web build and tests took $(($(date +%s) - started)) s"
exit "$status"
