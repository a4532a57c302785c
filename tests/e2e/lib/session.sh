# shellcheck shell=bash
# The X server and the game process: starting them, waiting on them with time limits,
# and taking them down on every way out of the test.

readonly POLL_SECONDS=0.1
readonly XVFB_START_SECONDS=15
readonly STOP_SECONDS=5
readonly SCREEN_GEOMETRY=1024x768x24

BUS_PID=""
GAME_PID=""

# shellcheck source=tests/lib/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../lib/processes.sh"
# shellcheck source=tests/lib/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../lib/display.sh"

# A failed run shows what the programs said; the screenshots stay in SHOT_DIR.
show_logs() {
    local file
    if [ -n "$XVFB_PID" ]; then
        if process_alive "$XVFB_PID"; then
            echo "--- Xvfb, pid $XVFB_PID, still runs on ${DISPLAY:-no display}," \
                "$(display_takes_clients && echo taking clients || echo refusing clients)"
        else
            # Reaped here, so the pid is forgotten: once reaped it may belong to anyone.
            local status=0
            wait "$XVFB_PID" || status=$?
            echo "--- Xvfb, pid $XVFB_PID, has ended with status $status"
            XVFB_PID=""
        fi >&2
    fi
    for file in "$SHOT_DIR"/game.log "$SHOT_DIR"/bus.log "$SHOT_DIR"/xvfb.log; do
        [ -s "$file" ] || continue
        echo "--- $(basename "$file"):"
        tail -n 20 "$file"
    done >&2
}

cleanup() {
    local status=$?
    ((status == 0)) || show_logs
    stop_process "$GAME_PID"
    stop_process "$BUS_PID"
    stop_process "$XVFB_PID"
    [ -n "${WORK_DIR:-}" ] && rm -rf "$WORK_DIR"
}

start_xvfb() {
    start_own_xvfb "$SCREEN_GEOMETRY" "$WORK_DIR/display" "$SHOT_DIR/xvfb.log" "$XVFB_START_SECONDS"
}

# A desktop session always has a bus. Without one, libdbus would start a bus of its own for the
# game and leave its address in the game's home; this one lives in the test's folder, under a home
# of its own, and ends with the test.
readonly BUS_START_SECONDS=10
start_session_bus() {
    local bus_home="$WORK_DIR/bus-home"
    mkdir -m 700 -p "$bus_home"
    SESSION_BUS="unix:path=$WORK_DIR/session-bus"
    env -i PATH="$PATH" HOME="$bus_home" \
        dbus-daemon --session --nofork --nopidfile --address="$SESSION_BUS" \
        </dev/null >"$SHOT_DIR/bus.log" 2>&1 &
    BUS_PID=$!
    wait_until "$BUS_START_SECONDS" test -S "$WORK_DIR/session-bus" || fail "the session bus did not start (see bus.log)"
    log "session bus at $SESSION_BUS"
}

# The real program, as a person starts it: a display, a plain UTF-8 locale, no input stream, and
# a home of its own that starts empty, with the XDG folders inside it not yet made, so that
# anything the game writes shows (files_written).
start_game() {
    local home="$WORK_DIR/home"
    mkdir -m 700 -p "$home" "$WORK_DIR/runtime"
    env -u LC_ALL -u LANGUAGE -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME \
        LANG=C.UTF-8 QT_QPA_PLATFORM=xcb HOME="$home" DBUS_SESSION_BUS_ADDRESS="$SESSION_BUS" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
        XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$WORK_DIR/runtime" \
        "$GAME" </dev/null >>"$SHOT_DIR/game.log" 2>&1 &
    GAME_PID=$!
    log "game started, pid $GAME_PID"
}

# Whatever the games of this test left in their home and runtime folders, one path a line.
files_written() {
    find "$WORK_DIR/home" "$WORK_DIR/runtime" -mindepth 1 2>/dev/null
}

# Waits for the game to end by itself; its exit code goes to GAME_EXIT_CODE.
GAME_EXIT_CODE=""
wait_for_game_exit() {
    local seconds=$1
    wait_until "$seconds" process_ended "$GAME_PID" || return 1
    GAME_EXIT_CODE=0
    wait "$GAME_PID" || GAME_EXIT_CODE=$?
    GAME_PID=""
}

# Input as a person gives it, through the X server.
click_at() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove "$x" "$y" click 1
}

rest_pointer() {
    local x y
    read -r x y <<<"$(client_point "$POINTER_REST")"
    xdotool mousemove "$x" "$y"
}

readonly KEY_DELAY_MS=30
press_keys() {
    xdotool key --delay "$KEY_DELAY_MS" "$@"
}

type_text() {
    xdotool type --delay "$KEY_DELAY_MS" "$1"
}

# The first visible window with exactly this caption, or nothing.
window_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

window_shown() {
    [ -n "$(window_named "$1")" ]
}

window_gone() {
    ! window_shown "$1"
}
