# shellcheck shell=bash
# START with nothing bet: the game asks whether coins are left and, answered Yes (the default),
# asks for a bet first. Wine's own boxes with the game's Japanese captions and texts, answered with
# Return as a person would; no spin starts.

readonly BOX_SECONDS=10
readonly COINS_LEFT_CAPTION="確認メッセージ!!"
readonly BET_FIRST_CAPTION="確認メッセージ"

# Waits for the box with this caption to be up and drawn, keeps its picture, presses Return.
answer_box() {
    local caption=$1 shot=$2
    wait_until "$BOX_SECONDS" window_shown "$caption" || fail "no box named $caption"
    wait_until "$BOX_SECONDS" window_drawn "$caption" || fail "the box $caption was never drawn"
    take_shot "$shot" >/dev/null
    press_keys Return
    wait_until "$BOX_SECONDS" window_gone "$caption" || fail "the box $caption stayed open"
}

check_start_without_bet() {
    local stops
    stops=$(stop_buttons_digest "$(take_shot 16-before-unbet-start)")
    press_start
    answer_box "$COINS_LEFT_CAPTION" 17-box-coins-left
    answer_box "$BET_FIRST_CAPTION" 18-box-bet-first
    process_alive "$GAME_PID" || fail "the game ended after its boxes"
    expect_equal "$(stop_buttons_digest "$(scratch_shot)")" "$stops" "the STOP buttons after START with nothing bet"
    log "ok: START with nothing bet asked twice in wine's boxes and started no spin"
}
