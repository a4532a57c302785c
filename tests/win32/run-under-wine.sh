#!/usr/bin/env bash
# Runs a Windows executable under wine, in its build folder's wine session (wine-session.sh),
# starting the session first if it is not up. CTest calls this for every Windows executable.
# Usage: run-under-wine.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The build folder is the nearest one above the program that holds a CMake cache.
build=$(cd "$(dirname "$1")" && pwd)
while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do
    build=$(dirname "$build")
done
state=${ROTAMO_WINE_STATE:-$build/wine}

"$here/wine-session.sh" start "$state"
eval "$("$here/wine-session.sh" environment "$state")"

# Wine starts its helper processes (services, the desktop) from whichever program needs them
# first, and they keep that program's output open for as long as the session lives: CTest would
# wait for it to close. So the program writes into files, which are shown once it has ended.
output=$(mktemp "$state/output.XXXXXX")
errors=$(mktemp "$state/errors.XXXXXX")
trap 'rm -f "$output" "$errors"' EXIT
wine "$@" >"$output" 2>"$errors" </dev/null &
program=$!
# Stopped from outside (CTest's time-out): the program goes too, and what it wrote is still shown.
trap 'kill "$program" 2>/dev/null' TERM INT
status=0
wait "$program" || status=$?
if kill -0 "$program" 2>/dev/null; then
    wait "$program" || true
fi
cat "$output"
cat "$errors" >&2
exit "$status"
