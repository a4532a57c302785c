#!/usr/bin/env bash
# The packaged program, started as its launcher entry says, opens the game window in an X server
# of its own, with the window class the entry tells the launcher to match.
set -euo pipefail
source "$(dirname "$0")/checks.sh"
root=$ROOT
readonly Caption='今日の調子は？'
readonly WindowWaitSeconds=30
readonly DisplayWaitTenths=100

entry=$root/usr/share/applications/rotamo.desktop
program=$root$(desktop_key "$entry" Exec)
if [ ! -x "$program" ]; then
    fail "the entry's program is in the package ($program)"
    finish
fi
work=$(mktemp -d)
xvfb_pid=
game_pid=

stop() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

# Xvfb picks a free display number and writes it to fd 3, so runs side by side do not collide.
start_display() {
    # -noreset: a server that starts afresh when its last client leaves turns away whoever
    # connects meanwhile, as the program would right after the readiness probe below.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local announced=
    for _ in $(seq "$DisplayWaitTenths"); do
        if [ -s "$work/display" ]; then
            announced=":$(head -n 1 "$work/display")"
            break
        fi
        sleep 0.1
    done
    if [ -z "$announced" ]; then
        cat "$work/xvfb.log"
        echo "Xvfb gave no display"
        exit 1
    fi
    export DISPLAY=$announced
    # Ready is when a client gets in, which is what the program needs, not when the number is out.
    for _ in $(seq "$DisplayWaitTenths"); do
        xwininfo -root >/dev/null 2>&1 && return
        sleep 0.1
    done
    cat "$work/xvfb.log"
    echo "Xvfb announced $DISPLAY but takes no client there"
    exit 1
}

start_display
unset WAYLAND_DISPLAY

QT_QPA_PLATFORM=xcb "$program" >"$work/game.log" 2>&1 &
game_pid=$!

window=$(timeout "$WindowWaitSeconds" \
    xdotool search --sync --onlyvisible --pid "$game_pid" --name "^$Caption\$" 2>/dev/null | head -n 1 || true)
check "the game window appears" test -n "$window"
if [ -n "$window" ]; then
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
    expect_equal "window class matches StartupWMClass" "$(desktop_key "$entry" StartupWMClass)" "$class"
fi
check "the program is still running" kill -0 "$game_pid"
[ "$failed" -eq 0 ] || cat "$work/game.log"

finish
