#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The installed game started as a Windows user starts it, from its Start-menu shortcut, opens its
# window and keeps running, and ends with exit code 0 when the window is closed as by its close box.
# Usage: test_installed_game_starts.sh WAY CLOSE_GAME_WINDOW_EXE
set -euo pipefail
here=$(dirname "$0")
source "$here/../package/checks.sh"
source "$here/installed_layout.sh"
layout_for "$1"
closer=$2

# `start` opens the shortcut as the shell does and returns at once; the helper watches the game.
check "the shortcut opens" in_wine start "$SHORTCUT_WINDOWS"
report=$(in_wine "$closer" "$PROGRAM_WINDOWS") && status=0 || status=$?
echo "$report"
expect_equal "the game from the shortcut showed its window, stayed and ended with 0" 0 "$status"

finish
