# shellcheck shell=bash
# The game keeps nothing between runs: after a session with the colour chooser (a custom colour
# added), a spin, the score and the end, its home and runtime folders are as empty as before.

FORTUNE_BEFORE=""

fortune_label_digest() {
    region_digest "$1" "$(screen_rect "$FORTUNE_LABEL")"
}

# The menu's probe point lies where the fortune shows, so the fortune itself tells that the menu
# has closed and the command ran.
fortune_shown() {
    [ "$(fortune_label_digest "$(scratch_shot)")" != "$FORTUNE_BEFORE" ]
}

read_the_score() {
    FORTUNE_BEFORE=$(fortune_label_digest "$(take_shot 14-before-score)")
    choose_file_item "$ITEM_SCORE"
    wait_until "$MENU_SECONDS" fortune_shown || fail "スコア表示 showed no fortune"
    take_shot 15-score >/dev/null
    log "ok: スコア表示 shows the fortune"
}

check_no_files_written() {
    local written
    written=$(files_written)
    [ -z "$written" ] || fail "the game wrote files: $written"
    log "ok: the game wrote no files in its home or runtime folder"
}
