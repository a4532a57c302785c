# shellcheck shell=bash
# At ふつう the reels move on the screen, not only in the game's state: two screenshots taken a
# few ticks apart while they turn show different cells.

readonly TURNING_GAP_SECONDS=0.4
readonly NORMAL_SPEED_DOWNS=1  # from おそい, the row checked now

choose_normal_speed() {
    open_speed_menu
    press_keys Up Up
    # shellcheck disable=SC2046
    press_keys $(down_presses "$NORMAL_SPEED_DOWNS") Return
    wait_file_menu_closed
}

check_reels_turn_on_screen() {
    local first second
    choose_normal_speed
    click_at "$(screen_centre "$BET_BUTTON")"
    rest_pointer
    STOPS_BEFORE=$(stop_buttons_digest "$(take_shot 11-before-turning)")
    RESULT_BEFORE=""
    press_start
    sleep "$TURNING_GAP_SECONDS"
    first=$(take_shot 12-turning-a)
    sleep "$TURNING_GAP_SECONDS"
    second=$(take_shot 13-turning-b)
    expect_differ "$(grid_digest "$first")" "$(grid_digest "$second")" "the cells a few ticks apart at ふつう"
    press_stops_quickly
    wait_until "$SPIN_END_SECONDS" spin_ended || fail "the spin at ふつう did not end"
    log "ok: the reels turn on the screen at ふつう"
}
