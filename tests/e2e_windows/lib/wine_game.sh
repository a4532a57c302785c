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

# A Windows program in the session's prefix, on this test's X server.
in_session_wine() {
    env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 WINEPREFIX="$WINE_STATE/prefix" WINEARCH=win64 WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" wine "$@"
}

start_game() {
    in_session_wine "$GAME" </dev/null >>"$SHOT_DIR/game.log" 2>&1 &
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

# The two trees a program keeps its settings in, as the text of .reg files in UTF-8, less the keys
# where wine caches the system's parameters as any program reads them.
readonly REGISTRY_TREES=('HKEY_CURRENT_USER' 'HKEY_LOCAL_MACHINE\Software')
readonly WINE_PARAMETER_CACHE='[HKEY_CURRENT_USER\Software\Wine\Temporary System Parameters'
registry_text() {
    local tree file
    file="$WORK_DIR/export.reg"
    for tree in "${REGISTRY_TREES[@]}"; do
        rm -f "$file"
        in_session_wine reg export "$tree" "Z:${file//\//\\}" /y </dev/null >/dev/null 2>&1 ||
            fail "could not export $tree from the registry"
        iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
            cache=$WINE_PARAMETER_CACHE awk '/^\[/ { skip = index($0, ENVIRON["cache"]) == 1 } !skip'
    done
}

mark_registry_before_games() {
    registry_text >"$WORK_DIR/registry-before"
}

check_registry_unchanged() {
    registry_text >"$WORK_DIR/registry-after"
    if ! diff -u "$WORK_DIR/registry-before" "$WORK_DIR/registry-after" >"$SHOT_DIR/registry.diff"; then
        fail "the games changed the registry: $(head -c 2000 "$SHOT_DIR/registry.diff")"
    fi
    log "ok: the games left the registry as they found it"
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
