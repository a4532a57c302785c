# shellcheck shell=bash
# What the shell tests that start programs share: logging, failing, bounded waits for an event,
# and taking a process of ours down. The caller sets POLL_SECONDS and STOP_SECONDS first.

log() {
    echo "[$(date +%T.%3N)] $*"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

now_ms() {
    date +%s%3N
}

# Runs the command again and again until it succeeds; fails once the seconds have passed. The
# seconds only bound a wait that something has gone wrong in: every wait is for an event.
wait_until() {
    local seconds=$1
    shift
    local deadline=$(($(now_ms) + seconds * 1000))
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep "$POLL_SECONDS"
    done
}

# Alive and not yet a zombie: a child that has ended stays in /proc until it is waited for.
process_alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

process_ended() {
    ! process_alive "$1"
}

# Asks a process of ours to end, then forces it; reaps it either way.
stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    if process_alive "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        wait_until "$STOP_SECONDS" process_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}
