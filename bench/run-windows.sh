#!/usr/bin/env bash
# Builds the Windows program's benchmarks, cross-built as the packages build the program (Release,
# in build-bench-windows), and prints their figures under wine, in a wine session of their own
# (tests/win32/wine-session.sh: its own prefix, Xvfb and wineserver, stopped afterwards). Wine's
# desktop is kept up from the first run to the last, as Windows' own desktop is: wine would
# otherwise start and stop it inside every measured start-up.
# Usage: bench/run-windows.sh [--runs N] [--seconds S] [--cpu-runs C]
# A run whose programs all ran writes its figures into bench/README.md (bench/record-figures.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench-windows
programs=$build/bench/win32
# shellcheck source=bench/driver.sh
source "$root/bench/driver.sh"
read_options "$@"
"$root/scripts/install-deps.sh" windows
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench

session=$root/tests/win32/wine-session.sh
state=$programs/wine
"$session" start "$state"
cleanups+=("'$session' stop '$state'")
eval "$("$session" environment "$state")"
# The keeper's input is a pipe kept open until the end; it says "ready" once wine's desktop is up.
coproc keeper { wine "$programs/bench_desktop_keeper.exe" 2>/dev/null; }
cleanups=("exec ${keeper[1]}>&-; wait $keeper_PID" "${cleanups[@]}")
read -r said <&"${keeper[0]}"
[ "${said%$'\r'}" = ready ] || { echo "wine's desktop did not come up"; exit 1; }
label="$(wine --version) on Xvfb $DISPLAY"

# The two servers do work for every program: their CPU is read from the scheduler, to the ns. The
# wineserver of a prefix works in a folder named after the prefix's device and inode.
server_folder=server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
for pid in $(pgrep wineserver); do
    [[ $(readlink "/proc/$pid/cwd") != */$server_folder ]] || wineserver=$pid
done
xserver=$(cat "$state/xvfb.pid")
cpu_of() { awk '{ printf "%.6f", $1 / 1e9 }' "/proc/$1/schedstat"; }

# One phase in a run of its own: the CPU of the whole wine child comes from its rusage, where the
# process's own GetProcessTimes moves in wine's 10-ms steps. Adds to $scratch/rounds
# "ROUND PROGRAM PHASE WALL_MS USER SYS WINESERVER X_SERVER OWN_CPU TICKS".
# Usage: wine_phase ROUND game|floor idle|turning
wine_phase() {
    local program=bench_reel_cpu.exe server display
    [ "$2" = game ] || program=bench_reel_floor.exe
    server=$(cpu_of "$wineserver")
    display=$(cpu_of "$xserver")
    run_quietly wine "$programs/$program" "$seconds" "$3" || return 1
    echo "$1 $2 $3 $(awk -v s="$server" -v now="$(cpu_of "$wineserver")" -v d="$display" -v xnow="$(cpu_of "$xserver")" \
        -v took="$(cat "$scratch/took")" '$1 == "phase" { print took, now - s, xnow - d, $4 + $5, $6 }' "$scratch/out")" >>"$scratch/rounds"
}

# The reels' CPU against the floor, idle subtracted from turning, in rounds whose order changes.
cpu_tables() {
    local round
    : >"$scratch/rounds"
    for ((round = 1; round <= cpu_runs; round++)); do
        if ((round % 2)); then
            wine_phase $round game idle && wine_phase $round game turning &&
                wine_phase $round floor turning && wine_phase $round floor idle
        else
            wine_phase $round floor turning && wine_phase $round floor idle &&
                wine_phase $round game idle && wine_phase $round game turning
        fi || return 1
    done
    awk -v s="$seconds" -v label="$label" -v added="$scratch/added" '
        { key = $1 " " $2 " " $3; wall[key] = $4 / 1000; user[key] = $5; sys[key] = $6; ws[key] = $7; xs[key] = $8; own[key] = $9; ticks[key] = $10 }
        function cpu(key) { return user[key] + sys[key] }
        function row(name, key) {
            printf "  %-24s %7.2f %8.3f %8.3f %8.3f %11.3f %9.3f %8.3f %6d\n", name, wall[key], cpu(key), user[key], sys[key], ws[key], xs[key], own[key], ticks[key]
        }
        function difference(name, idle, turning,   more) {
            more = cpu(turning) - cpu(idle)
            printf "  %s: turning - idle %.3f s = %.2f %% of one core, %.3f ms per tick; wineserver %+.3f s, X server %+.3f s\n", name, more,
                100 * more / s, (ticks[turning] > 0 ? 1000 * more / ticks[turning] : 0), ws[turning] - ws[idle], xs[turning] - xs[idle]
        }
        function percent(round, program,   idle, turning) {
            idle = round " " program " idle"; turning = round " " program " turning"
            return 100 * (cpu(turning) - cpu(idle)) / s " " 100 * (cpu(turning) + ws[turning] - cpu(idle) - ws[idle]) / s
        }
        END {
            printf "CPU over %d s, %s (the wine child'"'"'s user+sys by wait4, start-up included, each phase its own run)\n", s, label
            printf "  %-24s %7s %8s %8s %8s %11s %9s %8s %6s\n", "run", "wall s", "CPU s", "user s", "sys s", "wineserver", "X server", "own CPU", "ticks"
            row("game, idle (baseline)", "1 game idle"); row("game, 3 reels turning", "1 game turning")
            row("floor, idle (baseline)", "1 floor idle"); row("floor, 3 timers turning", "1 floor turning")
            difference("game ", "1 game idle", "1 game turning"); difference("floor", "1 floor idle", "1 floor turning")
            print "  (own CPU: the phase alone as the process reads it, GetProcessTimes, in 10-ms steps under wine)"
            for (round = 1; (round " game idle") in wall; round++) print percent(round, "game"), percent(round, "floor") >added
        }' "$scratch/rounds"
    awk -v a="$scratch/added" -v rounds="$cpu_runs" -v target=1.2 "$stats_awk"'BEGIN {
        printf " over %d rounds (turning - idle, %% of one core):\n", rounds
        spread("game", a, 1, 30); spread("floor (baseline)", a, 3, 30)
        spread("game with its wineserver time", a, 2, 30); spread("floor with its wineserver time", a, 4, 30)
        ratio = median(a, 1) / median(a, 3)
        printf "  game / floor (medians): x%.2f (target <= %.2f: %s); with the wineserver'"'"'s time: x%.2f\n", ratio, target,
            verdict(ratio <= target), median(a, 2) / median(a, 4)
    }'
}

# Every table, in the order of bench/run.sh's.
figures() {
    local status=0
    printf '\n===== %s =====\n' "$label"
    game=(wine "$programs/bench_startup_game.exe")
    bare=(wine "$programs/bench_startup_bare.exe")
    startup_table "$label" 1.1 1.1 || status=1
    echo
    cpu_tables || status=1
    # The repaints of each tick, in a run of their own: counting them watches every message.
    run_quietly wine "$programs/bench_reel_cpu.exe" 3 paints && cat "$scratch/out" || status=1
    echo
    run_quietly wine "$programs/bench_reel_ticks.exe" "$seconds" && cat "$scratch/out" || status=1
    echo
    awk -v built="$(stat -c %s "$build/rotamo.exe")" -v stripped="$(stat -c %s "$programs/rotamo-stripped.exe")" 'BEGIN {
        printf "Size of rotamo.exe: %.0f KiB as built, %.0f KiB stripped (target: under 1024 KiB stripped: %s)\n",
            built / 1024, stripped / 1024, (stripped < 1024 * 1024 ? "met" : "MISSED") }'
    return $status
}

status=0
figures > >(tee "$scratch/figures") || status=1
wait $!
# A run whose programs all ran replaces the Windows figures in bench/README.md.
[ $status -ne 0 ] || "$root/bench/record-figures.sh" windows "$scratch/figures" \
    "bench/run-windows.sh ${*:-(default options)}, Release, $label"
exit $status
