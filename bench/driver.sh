# shellcheck shell=bash disable=SC2034,SC2154  # the options are read, and game and bare set, by the sourcing scripts
# Sourced by bench/run.sh (Qt) and bench/run-windows.sh (Win32 under wine): runs the measuring
# programs, each a whole process, and prints their tables. /usr/bin/time gives a process's peak
# RSS (wait4's), bash's clock its wall time, bash's `time` its CPU (user + sys, to the ms).
# Usage: source driver.sh; read_options [--runs N] [--seconds S] [--cpu-runs C]
# Numbers with a decimal point, whatever the locale; the programs keep the caller's own.
awk() { LC_ALL=C command awk "$@"; }
runs=15      # start-ups of each program
seconds=10   # of each timed phase
cpu_runs=3   # runs of the CPU benchmark, whose median is judged
scratch=$(mktemp -d)
cleanups=("rm -rf '$scratch'")
trap 'for step in "${cleanups[@]}"; do eval "$step" || true; done' EXIT

read_options() {
    while [ $# -gt 0 ]; do
        case $1 in
            --runs) runs=$2 ;;
            --seconds) seconds=$2 ;;
            --cpu-runs) cpu_runs=$2 ;;
            *) echo "usage: $0 [--runs N] [--seconds S] [--cpu-runs C]" >&2; exit 2 ;;
        esac
        shift 2
    done
}

# Sorting, quantiles between the closest ranks, and a file's column k, sorted, into an array.
stats_awk='
function sort(a, n,   i, j, t) { for (i = 1; i < n; i++) for (j = i; j > 0 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
function q(a, n, f,   r, b, c) { r = f * (n - 1); b = int(r); c = b + 1 < n ? b + 1 : b; return a[b] + (r - b) * (a[c] - a[b]) }
function load(file, k, a,   line, f, n) { while ((getline line < file) > 0) { split(line, f, " "); a[n++] = f[k] } close(file); sort(a, n); return n }
function median(file, k,   a, n) { n = load(file, k, a); return q(a, n, 0.5) }
function spread(name, file, k, width,   a, n) { n = load(file, k, a); printf "  %-" width "s median %5.2f %%  min %5.2f %%  max %5.2f %%\n", name, q(a, n, 0.5), a[0], a[n - 1] }
function verdict(ok) { return ok ? "met" : "MISSED" }'

# Runs COMMAND... with its output in $scratch/out and its errors in $scratch/errors, both shown if
# it fails; $scratch/took: its wall time in ms, then its CPU, user and sys, in s.
run_quietly() {
    local start=$EPOCHREALTIME end status=0 TIMEFORMAT='%3U %3S'
    { time "$@" >"$scratch/out" 2>"$scratch/errors" </dev/null || status=$?; } 2>"$scratch/cpu"
    end=$EPOCHREALTIME
    echo "$(awk -v s="${start/,/.}" -v e="${end/,/.}" 'BEGIN { print (e - s) * 1000 }') $(tr , . <"$scratch/cpu")" >"$scratch/took"
    sed -i 's/\r$//' "$scratch/out"  # Windows programs end their lines with CR LF
    [ $status -eq 0 ] || { echo "$* failed:"; cat "$scratch/out" "$scratch/errors"; }
    return $status
}

# One start-up of COMMAND...: "WALL_MS FRAME_MS RSS_MIB".
start_once() {
    run_quietly /usr/bin/time -f %M -o "$scratch/rss" "$@" || return 1
    awk -v wall="$(cut -d ' ' -f 1 "$scratch/took")" -v rss="$(tail -n 1 "$scratch/rss")" \
        '$1 == "first_frame_ms" { print wall, $2, rss / 1024 }' "$scratch/out"
}

# Start-up to the first frame of the commands in the arrays game and bare: alternately, the first
# of each pair changing, so that drift on the machine hits both alike, after a warm-up run each
# that fills the page cache and fontconfig's.
# Usage: startup_table LABEL WALL_TARGET RSS_TARGET
startup_table() {
    local i
    start_once "${game[@]}" >/dev/null && start_once "${bare[@]}" >/dev/null || return 1
    : >"$scratch/game"
    : >"$scratch/bare"
    for ((i = 0; i < runs; i++)); do
        if ((i % 2 == 0)); then
            start_once "${game[@]}" >>"$scratch/game" && start_once "${bare[@]}" >>"$scratch/bare"
        else
            start_once "${bare[@]}" >>"$scratch/bare" && start_once "${game[@]}" >>"$scratch/game"
        fi || return 1
    done
    printf 'Start-up to first painted frame, %s, %d runs each (whole process, after 1 warm-up)\n' "$1" "$runs"
    printf '  %-5s %7s %7s %7s %6s   %7s %6s   %7s %7s %7s\n' "" "wall ms" min max IQR frame IQR "RSS MiB" min max
    awk -v g="$scratch/game" -v b="$scratch/bare" -v wt="$2" -v rt="$3" "$stats_awk"'
        function row(name, file,   n, w, f, r) {
            n = load(file, 1, w); load(file, 2, f); load(file, 3, r)
            printf "  %-5s %7.1f %7.1f %7.1f %6.1f   %7.1f %6.1f   %7.2f %7.2f %7.2f\n", name, q(w, n, 0.5), w[0],
                w[n - 1], q(w, n, 0.75) - q(w, n, 0.25), q(f, n, 0.5), q(f, n, 0.75) - q(f, n, 0.25), q(r, n, 0.5), r[0], r[n - 1]
        }
        BEGIN {
            row("game", g); row("bare", b)
            w = median(g, 1) / median(b, 1); r = median(g, 3) / median(b, 3)
            printf "  game/bare (medians): wall x%.2f (target <= %.2f: %s), first frame x%.2f, peak RSS x%.2f (target <= %.2f: %s)\n",
                w, wt, verdict(w <= wt), median(g, 2) / median(b, 2), r, rt, verdict(r <= rt)
            print "  (wall: spawn to exit; frame: main() to first paint, in the process; RSS: peak of the child)"
        }'
}
