# shellcheck shell=bash
# At ふつう the reels move on the screen, not only in the game's state: once they turn, the cells
# shown change. Two screenshots a fixed time apart would not tell it: each reel comes round to the
# same picture every four ticks, and a busy machine takes its screenshots late; so the test waits
# for the cells to change, within a bound.

readonly TURNING_SECONDS=10
readonly NORMAL_SPEED_DOWNS=1  # from おそい, the row checked now

choose_normal_speed() {
    open_speed_menu
    press_keys Up Up
    # shellcheck disable=SC2046
    press_keys $(down_presses "$NORMAL_SPEED_DOWNS") Return
    wait_file_menu_closed
}

TURNING_FIRST=""
grid_moved() {
    [ "$(grid_digest "$(scratch_shot)")" != "$TURNING_FIRST" ]
}

check_reels_turn_on_screen() {
    choose_normal_speed
    click_at "$(screen_centre "$BET_BUTTON")"
    rest_pointer
    STOPS_BEFORE=$(stop_buttons_digest "$(take_shot 11-before-turning)")
    RESULT_BEFORE=""
    press_start
    TURNING_FIRST=$(grid_digest "$(take_shot 12-turning-a)")
    wait_until "$TURNING_SECONDS" grid_moved || fail "the cells stood still on the screen for $TURNING_SECONDS s at ふつう"
    take_shot 13-turning-b >/dev/null
    press_stops_quickly
    wait_until "$SPIN_END_SECONDS" spin_ended || fail "the spin at ふつう did not end"
    log "ok: the reels turn on the screen at ふつう"
}
