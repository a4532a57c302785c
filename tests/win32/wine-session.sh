#!/usr/bin/env bash
# The wine session that the Windows tests run in: a private prefix made once, with its settings;
# a private Xvfb, as wine's null display driver paints nothing; and one persistent wineserver, so
# that no test pays for starting wine on its own.
# Usage: wine-session.sh start|stop|environment STATE_DIR
# environment prints the exports that put a shell into a started session, for eval.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
action=$1
state=$2
mkdir -p "$state"
state=$(cd "$state" && pwd)

export WINEPREFIX="$state/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No download prompts for Mono or Gecko, and no launcher entries written into the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

display_alive() {
    [ -s "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null && [ -s "$state/display" ]
}

start_display() {
    rm -f "$state/display"
    # -displayfd: Xvfb picks a free display itself and writes its number once it is ready.
    # The lock's descriptor is closed for it, as for the wineserver: both outlive this script.
    # -noreset: a server that starts afresh whenever its last client leaves turns away a program
    # that connects in that moment, as one test ends and the next begins.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/display" 9>&- >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$state/display" ] && return 0
        sleep 0.05
    done
    echo "Xvfb did not start; see $state/xvfb.log" >&2
    return 1
}

# The registry file is kept in UTF-8 beside this script; regedit reads Japanese names from UTF-16.
apply_settings() {
    local reg="$state/settings.reg"
    { printf '\xff\xfe'; sed 's/$/\r/' "$here/wine-settings.reg" | iconv -f UTF-8 -t UTF-16LE; } >"$reg"
    wine regedit /S "$(winepath -w "$reg")" 9>&-
}

make_prefix() {
    rm -rf "$WINEPREFIX"
    wineboot -i >"$state/wineboot.log" 2>&1 9>&-
    apply_settings
    wineserver -w
    touch "$state/prefix-ready"
}

start() {
    exec 9>"$state/lock"
    flock 9
    display_alive || start_display
    export DISPLAY=":$(cat "$state/display")"
    [ -f "$state/prefix-ready" ] || make_prefix
    # A second server for the same prefix sees the first and leaves at once, failing. Wine's
    # services start with the first program and stay while the server lives: started here, they
    # hold no test's output open.
    if wineserver -p >/dev/null 2>&1 9>&-; then
        wine cmd.exe /c exit >/dev/null 2>&1 </dev/null 9>&-
    fi
}

# Ended, not only told to end: a session started right after (as test-repeat.sh's next round
# starts one) must meet neither this one's server nor its display on their way out.
stop() {
    local xvfb
    exec 9>"$state/lock"
    flock 9
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 9>&- || true
    if [ -s "$state/xvfb.pid" ]; then
        xvfb=$(cat "$state/xvfb.pid")
        kill "$xvfb" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.05
        done
    fi
    rm -f "$state/xvfb.pid" "$state/display"
}

environment() {
    printf 'export WINEPREFIX=%q WINEARCH=%q WINEDEBUG=%q WINEDLLOVERRIDES=%q DISPLAY=:%s\n' "$WINEPREFIX" "$WINEARCH" \
        "$WINEDEBUG" "$WINEDLLOVERRIDES" "$(cat "$state/display")"
}

case "$action" in
    start) start ;;
    stop) stop ;;
    environment) environment ;;
    *) echo "usage: $0 start|stop|environment STATE_DIR" >&2; exit 2 ;;
esac
