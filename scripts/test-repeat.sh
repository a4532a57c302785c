#!/usr/bin/env bash
# Runs every test of the suites that scripts/test.sh has built, N times over, and stops a suite at
# its first red: a way to check a suspicion of a flaky test in one line. Not part of CI.
# Usage: test-repeat.sh N [--load] [--cores K] [SUITE...]
#   SUITE    linux, sanitize, windows or web (default: every suite whose build folder exists)
#   --load   keeps a from-scratch build of the game running beside the tests, as a busy machine
#   --cores  runs the tests, and the load, on the first K cores only (taskset), as a small machine
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() { sed -n 4,7p "$0" | sed 's/^# //' >&2; exit 2; }

[ $# -ge 1 ] && [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
repeats=$1
shift
load=false
cores=$(nproc)
suites=()
while [ $# -gt 0 ]; do
    case $1 in
        --load) load=true ;;
        --cores) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage; cores=$2; shift ;;
        linux | sanitize | windows | web) suites+=("$1") ;;
        *) usage ;;
    esac
    shift
done

declare -A folder=([linux]=build-test [sanitize]=build-sanitize [windows]=build-windows [web]=build-web)
if [ ${#suites[@]} -eq 0 ]; then
    for suite in linux sanitize windows web; do
        [ -f "$root/${folder[$suite]}/CMakeCache.txt" ] && suites+=("$suite")
    done
fi
[ ${#suites[@]} -gt 0 ] || { echo "No suite is built: run scripts/test.sh first." >&2; exit 2; }

pinned=()
if [ "$cores" -lt "$(nproc)" ]; then
    pinned=(taskset -c "0-$((cores - 1))")
fi
unset DISPLAY WAYLAND_DISPLAY
# shellcheck source=scripts/test-environment.sh
source "$root/scripts/test-environment.sh"

scratch=$(mktemp -d)
load_pid=
stop_load() {
    [ -n "$load_pid" ] && kill -- "-$load_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap stop_load EXIT
if $load; then
    # A build that starts again from nothing whenever it ends, in a session of its own so that
    # it can be stopped whole.
    setsid "${pinned[@]}" bash -c 'while :; do
        rm -rf "$2/load"
        cmake -S "$1" -B "$2/load" -DBUILD_TESTING=OFF >/dev/null && cmake --build "$2/load" --parallel "$3" >/dev/null
    done' load "$root" "$scratch" "$cores" >/dev/null 2>&1 &
    load_pid=$!
fi

failed=()
for suite in "${suites[@]}"; do
    build=$root/${folder[$suite]}
    [ -f "$build/CMakeCache.txt" ] || { echo "$suite: $build is not built; run scripts/test.sh first." >&2; exit 2; }
    echo "== $suite: every test $repeats times, $cores cores$($load && echo ', beside a build')"
    cmake --build "$build" --parallel "$cores" >/dev/null
    parallel=$cores
    [ "$suite" = web ] && parallel=$((cores < 8 ? cores : 8))
    started=$(date +%s)
    if "${pinned[@]}" ctest --test-dir "$build" --output-on-failure --parallel "$parallel" \
        --repeat "until-fail:$repeats"; then
        echo "== $suite: green $repeats times in $(($(date +%s) - started)) s"
    else
        failed+=("$suite")
    fi
done
[ -f "$root/build-windows/CMakeCache.txt" ] && "$root/tests/win32/wine-session.sh" stop "$root/build-windows/wine"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Red: ${failed[*]}" >&2
    exit 1
fi
