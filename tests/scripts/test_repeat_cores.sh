#!/usr/bin/env bash
# scripts/test-repeat.sh --cores K runs on the first K cores of those it may run on: under a
# caller's taskset, within it. The scripts run from a copy of their folder, where no suite is built,
# so that each run says where it runs and stops there.
# Usage: test_repeat_cores.sh SCRIPTS_DIR WORK_DIR
set -euo pipefail
source "$(dirname "$0")/../package/checks.sh"
scripts=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cp -r "$scripts" "$work/scripts"
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
mapfile -t cores < <(for range in ${allowed//,/ }; do seq "${range%-*}" "${range#*-}"; done)
last=${cores[-1]}

# The cores a run of test-repeat.sh says it runs on, started under taskset -c PINNED.
cores_of_run() {
    taskset -c "$1" env -u ROTAMO_REPEAT_PINNED bash "$work/scripts/test-repeat.sh" 1 --cores "$2" 2>/dev/null |
        sed -n 's/^Running on cores //p'
}

expect_equal "one core asked for, under taskset -c $last" "$last" "$(cores_of_run "$last" 1)"
expect_equal "more asked for than the caller allows" "$last" "$(cores_of_run "$last" 4)"
if [ ${#cores[@]} -ge 2 ]; then
    pair="${cores[-2]},$last"
    expect_equal "two asked for, under taskset -c $pair" "$pair" "$(cores_of_run "$pair" 2)"
    expect_equal "one asked for, under taskset -c $pair" "${cores[-2]}" "$(cores_of_run "$pair" 1)"
fi
expect_equal "one asked for, unpinned: the first of all" "${cores[0]}" "$(cores_of_run "$allowed" 1)"

finish
