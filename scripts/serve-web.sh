#!/usr/bin/env bash
# Builds the page and serves it on 127.0.0.1, printing the address to open in a browser.
# Usage: serve-web.sh [PORT]   (also leaves build-web/rotamo.html, which plays opened from disk)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-web
port=${1:-8000}
"$root/scripts/install-deps.sh" web
export NODE_PATH=/usr/share/nodejs
# Emscripten on Debian's own Python: the first python3 on a PATH may be another, slower to start.
export EMSDK_PYTHON=/usr/bin/python3
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target rotamo_page
echo "The game: http://127.0.0.1:$port/  (one file to open from disk: $build/rotamo.html)"
exec /usr/bin/python3 "$root/scripts/serve-folder.py" "$port" "$build/web"
