# shellcheck shell=bash
# The end command ends the program, with success.

readonly GAME_EXIT_SECONDS=10

end_through_menu() {
    choose_file_item "$ITEM_END"
    wait_for_game_exit "$GAME_EXIT_SECONDS" || fail "the game still runs $GAME_EXIT_SECONDS s after 終了"
    expect_equal "$GAME_EXIT_CODE" 0 "exit code after 終了"
    log "ok: 終了 ended the game with exit code 0"
}
