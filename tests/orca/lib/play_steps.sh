# shellcheck shell=bash
# The steps both listening tests play alike, by keys, hearing the game's words after each: every
# spin stops on the start-up grid, so each reel is told the same.

readonly REEL1="リール1 上 ペンギン 中 ひよこ 下 くま" \
    REEL2="リール2 上 くま 中 ペンギン 下 ひよこ" \
    REEL3="リール3 上 くま 中 ひよこ 下 ペンギン"

# Three coins, each told with the coins left; the third turns BET grey and its focus goes to START.
bet_three() {
    press Tab
    hear "BET !!"
    press space
    hear "賭けたコイン 1枚、手持ち 19枚"
    press space
    hear "賭けたコイン 2枚、手持ち 18枚"
    press space
    hear "START!!" "賭けたコイン 3枚、手持ち 17枚"
}

# From STOP 1 with the focus, the reels stopped left to right at three coins: each STOP says its
# reel top to bottom and hands the focus on, the last the win.
stop_for_the_win() {
    press space
    hear "リール2を止める" "$REEL1"
    press space
    hear "リール3を止める" "$REEL2"
    press space
    hear "BET !!" "$REEL3。ひだりななめOK　得点BET*3=9。左斜めラインがそろいました。払い戻し 9枚、手持ち 26枚"
    log "ok: the win heard reel by reel, with its line, payout and balance"
}

# From STOP 3 with the focus, the reels stopped from the right: each STOP hands the focus to the
# next still turning, round to the first, and the last to BET, never to START. The consolation
# that follows the last reel is each test's to hear.
stop_from_the_right() {
    press space
    hear "リール1を止める" "$REEL3"
    press space
    hear "リール2を止める" "$REEL1"
    press space
    hear "BET !!"
}

# The rules' window open with its first line heard: the next lines and back, by the arrow keys.
read_rules_by_line() {
    press Down Down
    hear "↓↓↓↓スタート方法↓↓↓↓"
    press Down
    hear "BETボタンで、３枚以内の数を賭けてからスタートボタンを押します。"
    press Up
    hear "↓↓↓↓スタート方法↓↓↓↓"
}
