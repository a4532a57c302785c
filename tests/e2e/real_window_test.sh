#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Plays the real game in an X server of its own, with real clicks and keys, as a person would:
# the window's place, the speed menu, a winning spin, the score, a spin at おそい that holds still
# at first, the colour command, reels that
# move on the screen, the end command, and no files left behind.
# Usage: real_window_test.sh <rotamo executable> <folder for the screenshots>
set -euo pipefail

readonly GAME=$1
readonly SHOT_DIR=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/session.sh"
source "$here/lib/screen.sh"
source "$here/lib/game_layout.sh"
source "$here/lib/layout.sh"
source "$here/lib/geometry.sh"
source "$here/lib/game_actions.sh"
source "$here/lib/expect.sh"
source "$here/checks/window_place.sh"
source "$here/checks/speed_menu.sh"
source "$here/checks/winning_spin.sh"
source "$here/checks/colour_command.sh"
source "$here/checks/end_command.sh"
source "$here/checks/reels_on_screen.sh"
source "$here/checks/no_files.sh"

prepare_folders() {
    mkdir -p "$SHOT_DIR"
    rm -f "$SHOT_DIR"/*.png "$SHOT_DIR"/*.log
    WORK_DIR=$(mktemp -d)
}

main() {
    [ -x "$GAME" ] || fail "no game at $GAME"
    unset DISPLAY WAYLAND_DISPLAY
    prepare_folders
    trap cleanup EXIT
    trap 'exit 130' INT TERM HUP

    start_xvfb
    start_session_bus
    play_winning_spin
    read_the_score
    check_slow_spin_holds_still
    check_colour_command
    check_reels_turn_on_screen
    end_through_menu
    check_no_files_written
    log "PASS (screenshots in $SHOT_DIR)"
}

main
