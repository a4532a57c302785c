#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Plays the real rotamo.exe under wine in an X server of its own, with real clicks and keys, as a
# person would: the window's place, the speed menu, a winning spin, the score, START with nothing
# bet, the colour command, reels that move on the screen, the end command, and no files or registry
# keys left behind. The checks are the Linux test's wherever wine looks the same; the layout is
# wine's own.
# Usage: wine_window_test.sh <rotamo.exe> <folder for the screenshots> <wine session folder>
set -euo pipefail

readonly GAME=$1
readonly SHOT_DIR=$2
readonly WINE_STATE=$3
here=$(cd "$(dirname "$0")" && pwd)
linux=$here/../e2e
# shellcheck source=../e2e/lib/session.sh
source "$linux/lib/session.sh"
# shellcheck source=../e2e/lib/screen.sh
source "$linux/lib/screen.sh"
# shellcheck source=../e2e/lib/game_layout.sh
source "$linux/lib/game_layout.sh"
source "$here/layout.sh"
# shellcheck source=../e2e/lib/geometry.sh
source "$linux/lib/geometry.sh"
# shellcheck source=../e2e/lib/game_actions.sh
source "$linux/lib/game_actions.sh"
# shellcheck source=../e2e/lib/expect.sh
source "$linux/lib/expect.sh"
# shellcheck source=../e2e/checks/window_place.sh
source "$linux/checks/window_place.sh"
# shellcheck source=../e2e/checks/speed_menu.sh
source "$linux/checks/speed_menu.sh"
# shellcheck source=../e2e/checks/winning_spin.sh
source "$linux/checks/winning_spin.sh"
# shellcheck source=../e2e/checks/colour_command.sh
source "$linux/checks/colour_command.sh"
# shellcheck source=../e2e/checks/end_command.sh
source "$linux/checks/end_command.sh"
# shellcheck source=../e2e/checks/reels_on_screen.sh
source "$linux/checks/reels_on_screen.sh"
# shellcheck source=../e2e/checks/no_files.sh
source "$linux/checks/no_files.sh"
# Wine's own versions of what differs, after the Linux ones they replace.
source "$here/lib/wine_game.sh"
source "$here/checks/window_place.sh"
source "$here/checks/colour_command.sh"
source "$here/checks/message_boxes.sh"

prepare_folders() {
    mkdir -p "$SHOT_DIR"
    rm -f "$SHOT_DIR"/*.png "$SHOT_DIR"/*.log
    WORK_DIR=$(mktemp -d)
}

main() {
    local started=$SECONDS
    [ -f "$GAME" ] || fail "no game at $GAME"
    unset DISPLAY WAYLAND_DISPLAY
    prepare_folders
    trap cleanup EXIT
    trap 'exit 130' INT TERM HUP

    mark_files_before_games
    mark_registry_before_games
    start_xvfb
    play_winning_spin
    read_the_score
    check_start_without_bet
    check_colour_command_in_wine
    check_reels_turn_on_screen
    end_through_menu
    check_no_files_written
    check_registry_unchanged
    log "PASS in $((SECONDS - started)) s (screenshots in $SHOT_DIR)"
}

main
