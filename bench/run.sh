#!/usr/bin/env bash
# Builds the benchmarks in build-bench and prints their figures, offscreen and then under an Xvfb
# of their own (xvfb-run, on a free display, stopped afterwards).
# Usage: bench/run.sh [--runs N] [--seconds S] [--cpu-runs C]   (15 start-ups, 10 s phases, 3 CPU runs)
# A run whose programs all ran writes its figures into bench/README.md (bench/record-figures.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
programs=$root/build-bench/bench
# shellcheck source=bench/driver.sh
source "$root/bench/driver.sh"

# The reels' CPU, repeated: one run of ten seconds is at the mercy of whatever else the machine
# does. The first run's table in full, then the spread over all runs.
cpu_tables() {
    local i
    : >"$scratch/game"
    : >"$scratch/floor"
    for ((i = 1; i <= cpu_runs; i++)); do
        run_quietly "$programs/bench_reel_cpu" "$seconds" idle turning paints || return 1
        ((i > 1)) || cp "$scratch/out" "$scratch/first"
        awk '$1 == "phase" { printf "%s ", 100 * ($4 + $5) / $3 } END { print "" }' "$scratch/out" >>"$scratch/game"
    done
    for ((i = 1; i <= cpu_runs; i++)); do
        run_quietly "$programs/bench_reel_floor" "$seconds" || return 1
        awk '$1 == "phase" { print 100 * ($4 + $5) / $3 }' "$scratch/out" >>"$scratch/floor"
    done
    awk -v s="$seconds" -v platform="$QT_QPA_PLATFORM" -v target=1.5 '
        function row(name) {
            printf "  %-22s %7.2f %8.3f %8.3f %8.3f %7.2f %% %6d %6d\n", name, $3, $4 + $5, $4, $5, 100 * ($4 + $5) / $3, $6, $7
        }
        BEGIN {
            printf "CPU over %d s, platform %s (process user+sys, %% of one core)\n", s, platform
            printf "  %-22s %7s %8s %8s %8s %9s %6s %6s\n", "phase", "wall s", "CPU s", "user s", "sys s", "core", "ticks", "cswch"
        }
        $1 == "phase" && $2 == "idle" { row("idle (baseline)"); idle = $4 + $5; idlePercent = 100 * idle / $3; next }
        $1 == "phase" { row("3 reels turning, fast"); percent = 100 * ($4 + $5) / $3
            printf "  turning - idle: %.2f %% of one core, %.3f ms of CPU per tick\n", percent - idlePercent, ($6 > 0 ? 1000 * ($4 + $5 - idle) / $6 : 0)
            printf "  target: under %.1f %% of one core with reels turning: %s\n", target, percent < target ? "met" : "MISSED"; next }
        { print }' "$scratch/first"
    awk -v g="$scratch/game" -v f="$scratch/floor" -v runs="$cpu_runs" -v target=1.5 "$stats_awk"'BEGIN {
        printf " over %d runs of bench_reel_cpu and of bench_reel_floor:\n", runs
        spread("idle (baseline)", g, 1, 22); spread("3 reels turning, fast", g, 2, 22); spread("Qt floor (baseline)", f, 1, 22)
        printf "  game / Qt floor (medians): x%.2f\n", median(g, 2) / median(f, 1)
        printf "  target: median under %.1f %% of one core with reels turning: %s\n", target, verdict(median(g, 2) < target)
    }'
}

# One platform's tables: start-up against the bare window, the reels' CPU, the reels' ticks.
tables() {
    local ok=0
    printf '\n===== %s =====\n' "$1"
    game=("$programs/bench_startup_game")
    bare=("$programs/bench_startup_bare")
    startup_table "$1" 1.2 1.15 || ok=1
    echo
    cpu_tables || ok=1
    echo
    run_quietly "$programs/bench_reel_ticks" "$seconds" && cat "$scratch/out" || ok=1
    return $ok
}

# Under xvfb-run this script comes back here for the second set of tables.
if [ "${1:-}" = --tables ]; then
    shift
    read_options "$@"
    tables "Xvfb $DISPLAY"
    exit
fi
read_options "$@"
"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-bench" --parallel "$(nproc)" --target bench
status=0
{
    (unset DISPLAY WAYLAND_DISPLAY; QT_QPA_PLATFORM=offscreen tables offscreen) || status=1
    # Deep colour like a desktop's, large enough for the game's window at its screen place.
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --tables "$@" || status=1
} > >(tee "$scratch/figures")
wait $!
# A run whose programs all ran replaces the Qt figures in bench/README.md.
[ $status -ne 0 ] || "$root/bench/record-figures.sh" qt "$scratch/figures" \
    "bench/run.sh ${*:-(default options)}, RelWithDebInfo, Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)"
exit $status
