#!/usr/bin/env bash
# Builds the page (build-web, Release) and prints the web figures beside their baselines, Lighthouse's
# among them (locked in bench/web/package-lock.json).
# Usage: bench/run-web.sh [--runs N] [--lighthouse-runs L] [--seconds S] [--cpu-runs C]
# A run that came to its end writes its figures into bench/README.md (bench/record-figures.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" web
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
(cd "$root/bench/web" && npm ci --no-audit --no-fund --loglevel=error)
export NODE_PATH=/usr/share/nodejs
# Emscripten on Debian's own Python: the first python3 on a PATH may be another, slower to start.
export EMSDK_PYTHON=/usr/bin/python3
emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-web" --parallel "$(nproc)" --target rotamo_page
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
status=0
node "$root/bench/web/run.mjs" --folder "$root/build-web/web" "$@" | tee "$figures" || status=$?
# A run that came to its end replaces the page's figures in bench/README.md.
[ $status -ne 0 ] || "$root/bench/record-figures.sh" web "$figures" \
    "bench/run-web.sh ${*:-(default options)}, Release, $(chromium --version 2>/dev/null || echo Chromium)"
exit $status
