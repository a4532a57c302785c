#!/usr/bin/env bash
# Runs the suites that scripts/test.sh has built, N times over, and stops a suite at its first red
# round, showing that round: a way to check a suspicion of a flaky test in one line. Not part of CI.
# Usage: test-repeat.sh N [--load] [--cores K] [SUITE...]
#   SUITE    linux, sanitize, windows, web or web-debuginfo (default: every suite that is built)
#   --load   keeps a from-scratch build of the game running beside the tests, as on a busy machine
#   --cores  runs the tests, and the load, on the first K cores only, as on a small machine
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() { sed -n 4,7p "$0" | sed 's/^# //' >&2; exit 2; }

[ $# -ge 1 ] && [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
arguments=("$@")
repeats=$1
shift
load=false
suites=()
while [ $# -gt 0 ]; do
    case $1 in
        --load) load=true ;;
        --cores)
            [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage
            # Pinned, the script starts again on those cores: nproc, and so every -j, follows.
            if [ -z "${ROTAMO_REPEAT_PINNED:-}" ]; then
                ROTAMO_REPEAT_PINNED=1 exec taskset -c "0-$(($2 - 1))" "$0" "${arguments[@]}"
            fi
            shift ;;
        linux | sanitize | windows | web | web-debuginfo) suites+=("$1") ;;
        *) usage ;;
    esac
    shift
done
unset DISPLAY WAYLAND_DISPLAY
# shellcheck source=scripts/suites.sh
source "$root/scripts/suites.sh"

if [ ${#suites[@]} -eq 0 ]; then
    for suite in linux sanitize windows web web-debuginfo; do
        [ -f "$(suite_folder "$suite")/CMakeCache.txt" ] && suites+=("$suite")
    done
fi
[ ${#suites[@]} -gt 0 ] || { echo "No suite is built: run scripts/test.sh first." >&2; exit 2; }

scratch=$(mktemp -d)
load_pid=
stop_load() {
    if [ -n "$load_pid" ]; then kill -- "-$load_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap stop_load EXIT
if $load; then
    # A build that starts again from nothing whenever it ends, in a session of its own so that it
    # can be stopped whole.
    setsid bash -c 'while :; do
        rm -rf "$2/load"
        cmake -S "$1" -B "$2/load" -DBUILD_TESTING=OFF >/dev/null && cmake --build "$2/load" --parallel "$3" >/dev/null
    done' load "$root" "$scratch" "$jobs" >/dev/null 2>&1 &
    load_pid=$!
fi

failed=()
for suite in "${suites[@]}"; do
    build=$(suite_folder "$suite")
    [ -f "$build/CMakeCache.txt" ] || { echo "$suite is not built: run scripts/test.sh first." >&2; exit 2; }
    echo "== $suite: $repeats rounds on $jobs cores$($load && echo ', beside a build')"
    started=$(date +%s)
    # The whole suite again each time, not each test on its own (ctest --repeat): a test that
    # cleans up after others, such as the Windows uninstall, runs once a round, after them.
    build_suite "$suite" >/dev/null || { failed+=("$suite (build)"); continue; }
    round=1
    while [ "$round" -le "$repeats" ] && test_suite "$suite" >"$scratch/round.log" 2>&1; do
        round=$((round + 1))
    done
    if [ "$round" -gt "$repeats" ]; then
        echo "== $suite: green $repeats times in $(($(date +%s) - started)) s"
    else
        cat "$scratch/round.log"
        echo "== $suite: red in round $round of $repeats"
        failed+=("$suite")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Red: ${failed[*]}" >&2
    exit 1
fi
