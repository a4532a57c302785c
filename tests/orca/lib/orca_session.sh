# shellcheck shell=bash
# A private desktop session for a screen reader: an X server, a window manager, the accessibility
# bus, speech-dispatcher speaking into nothing and Orca writing what it speaks to its debug log.
# Nothing outside the test's folder is read or changed: the home, the runtime folder and the
# Japanese locale are the test's own. One session bus holds it all (dbus-run-session).

readonly POLL_SECONDS=0.05
readonly START_SECONDS=60
readonly STOP_SECONDS=10

STARTED_PIDS=()

# shellcheck source=tests/lib/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../lib/processes.sh"
# shellcheck source=tests/lib/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../lib/display.sh"

# The folders of the session, made before the session bus starts: a home whose speech-dispatcher
# logs what it is given and plays it through libao's null driver (with no audio sink at all it
# stops answering after the first message, and Orca then drops all that follows), and a Japanese
# locale built into a folder of the test's own.
prepare_session_folders() {
    local work=$1
    mkdir -m 700 -p "$work/home/.config/speech-dispatcher" "$work/runtime" "$work/locale" "$work/speechd-log"
    cat >"$work/home/.config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 4
LogDir "$work/speechd-log"
AudioOutputMethod "libao"
DefaultModule espeak-ng
CONF
    echo default_driver=null >"$work/home/.libao"
    localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" || fail "localedef could not build ja_JP.UTF-8"
}

# Runs the command inside a session bus of its own, in the session's environment alone.
run_in_session() {
    local work=$1
    shift
    env -i PATH="$PATH" HOME="$work/home" LOCPATH="$work/locale" LANG=ja_JP.UTF-8 LANGUAGE=ja \
        XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
        dbus-run-session -- "$@"
}

orca_ready() {
    grep -aq "SPEECH OUTPUT: 'Screen reader on.'" "$ORCA_LOG" 2>/dev/null
}

speechd_pid_written() {
    [ -s "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" ]
}

# Inside the session bus: everything up to Orca saying it is on.
start_listening_desktop() {
    SESSION_DIR=$1
    ORCA_PYTHON_PATH=$2
    ORCA_LOG="$SESSION_DIR/orca-debug.log"
    start_own_xvfb 1280x1024x24 "$SESSION_DIR/display" "$SESSION_DIR/xvfb.log" "$START_SECONDS"
    STARTED_PIDS+=("$XVFB_PID")
    openbox >"$SESSION_DIR/openbox.log" 2>&1 &
    STARTED_PIDS+=($!)
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SESSION_DIR/at-spi.log" 2>&1 &
    STARTED_PIDS+=($!)
    gsettings set org.gnome.desktop.interface toolkit-accessibility true
    speech-dispatcher --run-single --timeout 0 >"$SESSION_DIR/speechd.out" 2>&1 &
    STARTED_PIDS+=($!)
    wait_until "$START_SECONDS" speechd_pid_written || fail "speech-dispatcher wrote no pid (see speechd.out)"
    SPEECHD_PID=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid")
    # In a session of its own, its debug log line-buffered (orca-python/sitecustomize.py).
    PYTHONPATH="$ORCA_PYTHON_PATH" PYTHONDONTWRITEBYTECODE=1 setsid orca --debug-file="$ORCA_LOG" >"$SESSION_DIR/orca.out" 2>&1 &
    STARTED_PIDS+=($!)
    wait_until "$START_SECONDS" orca_ready || fail "Orca did not say it is on (see orca.out)"
    log "Orca listens on $DISPLAY"
}

# The last started first, Orca, while the desktop it reads is still there; then the daemon
# speech-dispatcher by its pid.
stop_listening_desktop() {
    local i
    for ((i = ${#STARTED_PIDS[@]} - 1; i >= 0; --i)); do
        stop_process "${STARTED_PIDS[$i]}"
    done
    stop_process "${SPEECHD_PID:-}"
}
