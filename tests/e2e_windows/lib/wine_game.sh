# shellcheck shell=bash
# The game under wine: in the test session's prefix (WINE_STATE, made by the session fixture, whose
# settings have wine draw the windows' frames itself) but on this test's own X server, with what
# differs from the Linux run put in place of its functions.

FILES_MARK=""

# Files older than this mark are not the games' doing.
mark_files_before_games() {
    FILES_MARK="$WORK_DIR/files-mark"
    touch "$FILES_MARK"
}

start_game() {
    env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 WINEPREFIX="$WINE_STATE/prefix" WINEARCH=win64 WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
        wine "$GAME" </dev/null >>"$SHOT_DIR/game.log" 2>&1 &
    GAME_PID=$!
    log "game started under wine, pid $GAME_PID"
}

# What the games of this test left in the prefix's user folders, one path a line.
files_written() {
    find "$WINE_STATE/prefix/drive_c/users" -newer "$FILES_MARK" \( -type f -o -type l \) 2>/dev/null
}

check_no_files_written() {
    local written
    written=$(files_written)
    [ -z "$written" ] || fail "the game wrote files: $written"
    log "ok: the game wrote no files in the prefix's user folders"
}

# Wine routes keys to the window it has activated, whichever X window has the X focus, and it
# activates a box or dialog as it shows it: one that is up and drawn (text on its face, more than
# two colours) takes the keys that follow.
readonly DRAWN_COLOURS=3
window_drawn() {
    local id x y width height colours
    id=$(window_named "$1")
    [ -n "$id" ] || return 1
    read -r x y width height <<<"$(window_geometry "$id")"
    colours=$(convert "$(scratch_shot)" -crop "${width}x${height}+${x}+${y}" +repage -format %k info:)
    ((colours >= DRAWN_COLOURS))
}

menu_bar_plain() {
    pixel_is "$(client_point "$MENU_TITLE_PROBE")" "$MENU_BAR_COLOUR"
}

# Wine, like Windows, leaves the menu bar selected after the second Escape; a third leaves it.
close_menus() {
    press_keys Escape Escape Escape
    wait_file_menu_closed
    wait_until "$MENU_SECONDS" menu_bar_plain || fail "the menu bar stayed selected"
}
