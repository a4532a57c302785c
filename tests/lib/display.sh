# shellcheck shell=bash
# An X server of the test's own. Xvfb picks a free display itself and writes its number once it
# takes connections, so parallel tests with X servers of their own never collide. Needs
# processes.sh first.

XVFB_PID=""

display_announced() {
    process_alive "$XVFB_PID" && [ "$(wc -l <"$XVFB_DISPLAY_FILE")" -ge 1 ]
}

display_takes_clients() {
    xwininfo -root >/dev/null 2>&1
}

# Starts Xvfb with the screen given (WIDTHxHEIGHTxDEPTH), its display number written into the
# file and its output into the log, and exports DISPLAY once a client can connect there.
start_own_xvfb() {
    local geometry=$1 log_file=$3 seconds=$4
    XVFB_DISPLAY_FILE=$2
    : >"$XVFB_DISPLAY_FILE"
    # Descriptor 9 is where Xvfb writes the number: the same 9 on both sides. Without -noreset the
    # server starts afresh whenever its last client leaves and turns away whoever connects
    # meanwhile: the game, started as a client (ours or a stray one) had just gone, found
    # "could not connect to display".
    Xvfb -displayfd 9 -screen 0 "$geometry" -nolisten tcp -noreset 9>"$XVFB_DISPLAY_FILE" >"$log_file" 2>&1 &
    XVFB_PID=$!
    wait_until "$seconds" display_announced || fail "Xvfb did not announce a display (see $log_file)"
    DISPLAY=":$(head -n 1 "$XVFB_DISPLAY_FILE")"
    export DISPLAY
    # A client's connection is what the programs need, so that is what is waited for.
    wait_until "$seconds" display_takes_clients || fail "Xvfb announced $DISPLAY but takes no client there (see $log_file)"
    log "Xvfb on $DISPLAY"
}
