#!/usr/bin/env bash
# Runs the suites that scripts/test.sh has built, N times over, and stops a suite at its first red
# round, showing that round: a way to check a suspicion of a flaky test in one line. Not part of CI.
# Usage: test-repeat.sh N [--load] [--cores K] [SUITE...]
#   SUITE    linux, sanitize, windows, web or web-debuginfo (default: every suite that is built)
#   --load   keeps a from-scratch build of the game running beside the tests, as on a busy machine
#   --cores  runs the tests, and the load, on K cores only, as on a small machine: the first K of
#            those it may run on, so that it keeps within a caller's own taskset
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() { sed -n 4,8p "$0" | sed 's/^# //' >&2; exit 2; }
# shellcheck source=scripts/cores.sh
source "$root/scripts/cores.sh"

# Set for the run that --cores starts again, pinned; never handed on to the tests.
pinned=${ROTAMO_REPEAT_PINNED:-}
unset ROTAMO_REPEAT_PINNED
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
            if [ -z "$pinned" ]; then
                ROTAMO_REPEAT_PINNED=1 exec taskset -c "$(first_cores "$2")" "$0" "${arguments[@]}"
            fi
            shift ;;
        linux | sanitize | windows | web | web-debuginfo) suites+=("$1") ;;
        *) usage ;;
    esac
    shift
done
[ -n "$pinned" ] && echo "Running on cores $(first_cores "$(nproc)")"
unset DISPLAY WAYLAND_DISPLAY
# shellcheck source=scripts/suites.sh
source "$root/scripts/suites.sh"

if [ ${#suites[@]} -eq 0 ]; then
    for suite in linux sanitize windows web web-debuginfo; do
        suite_built "$suite" && suites+=("$suite")
    done
fi
[ ${#suites[@]} -gt 0 ] || { echo "No suite is built: run scripts/test.sh first." >&2; exit 2; }

scratch=$(mktemp -d)
load_pid=
# The load's session is stopped whole; stopped before it has made its session (a run that ends at
# once), the load is stopped by its own number. Its files go once it has.
readonly LoadStopTenths=50
stop_load() {
    if [ -n "$load_pid" ]; then
        kill -- "-$load_pid" 2>/dev/null || kill "$load_pid" 2>/dev/null || true
        for _ in $(seq "$LoadStopTenths"); do
            kill -0 "$load_pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -rf "$scratch"
}
trap stop_load EXIT
if $load; then
    # A build that starts again from nothing whenever it ends, in a session of its own so that it
    # can be stopped whole, and only while this script runs.
    setsid bash -c 'while kill -0 "$4" 2>/dev/null; do
        rm -rf "$2/load"
        cmake -S "$1" -B "$2/load" -DBUILD_TESTING=OFF >/dev/null && cmake --build "$2/load" --parallel "$3" >/dev/null
    done' load "$root" "$scratch" "$jobs" "$$" >/dev/null 2>&1 &
    load_pid=$!
fi

one_round() {
    if [ "$1" = linux ]; then
        retest_linux_build && test_suite linux
    else
        test_suite "$1"
    fi
}

failed=()
for suite in "${suites[@]}"; do
    suite_built "$suite" || { echo "$suite is not built: run scripts/test.sh first." >&2; exit 2; }
    echo "== $suite: $repeats rounds on $jobs cores$($load && echo ', beside a build')"
    started=$(date +%s)
    # The whole suite again each time, not each test on its own (ctest --repeat): a test that
    # cleans up after others, such as the Windows uninstall, runs once a round, after them. The
    # Linux suite's round is the tests of the package's build and then the package's checks.
    build_suite "$suite" >/dev/null || { failed+=("$suite (build)"); continue; }
    round=1
    while [ "$round" -le "$repeats" ] && one_round "$suite" >"$scratch/round.log" 2>&1; do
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
