#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Plays a whole game by ear, as a blind player does with Orca on Linux: by keys alone, listening
# to what Orca says after each, in one session of Orca started once. The words asserted are the
# game's own, as Orca sent them to be spoken (its debug log). The reels stop where the scripted
# game (listened_game.cpp) lets them: a win at three coins, then a loss at one.
# Usage: listening_test.sh <listened_game executable> <folder for the logs>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/orca_session.sh"
source "$here/lib/hearing.sh"
source "$here/lib/play_steps.sh"

readonly GAME_SECONDS=60

if [ "${1:-}" != --inside ]; then
    [ -x "${1:-}" ] || fail "no game at ${1:-}"
    mkdir -p "$2"
    out=$(cd "$2" && pwd)
    rm -f "$out"/*.log "$out"/*.out
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    prepare_session_folders "$work"
    status=0
    run_in_session "$work" "$here/listening_test.sh" --inside "$1" "$out" || status=$?
    exit "$status"
fi
readonly GAME=$2 OUT=$3

GAME_PID=""
cleanup() {
    local status=$?
    stop_process "$GAME_PID"
    stop_listening_desktop
    if ((status != 0)); then
        echo "--- what Orca said (all of it is in $OUT/orca-debug.log):" >&2
        utterances_after 0 | cut -d: -f2- | tail -n 40 >&2
        tail -n 20 "$OUT/game.log" >&2 2>/dev/null || true
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

turned() {
    grep -q "^turned $1\$" "$OUT/game.log"
}

game_ended() {
    process_ended "$GAME_PID"
}

start_game() {
    QT_QPA_PLATFORM=xcb "$GAME" </dev/null >"$OUT/game.log" 2>&1 &
    GAME_PID=$!
    log "game started, pid $GAME_PID"
}

# The window and its focus first, then the state.
hear_the_start() {
    hear "今日の調子は？" "START!!" "手持ち 20枚、賭けたコイン 0枚。←さぁ、はじめよう。"
}

# START is told every spin; while the reels turn, the cells tell nothing.
start_spin() {
    local spin=$1 from
    press space
    hear "リールが回っています"
    from=$HEARD_UP_TO
    wait_until "$GAME_SECONDS" turned "$spin" || fail "the reels of spin $spin never turned"
    SPIN_STARTED_AT=$from
}

# From START until the key that moved the focus to a STOP, nothing was said, and until the focus
# was told there, no cell told a new name: the reels turned all that while.
check_silence_while_turning() {
    local key names
    key=$(next_key_echo "$SPIN_STARTED_AT")
    [ -n "$key" ] || fail "Orca never echoed the key pressed after START"
    [ -z "$(spoken_between "$SPIN_STARTED_AT" "$((key - 1))")" ] ||
        fail "Orca spoke while the reels turned: $(spoken_between "$SPIN_STARTED_AT" "$((key - 1))")"
    names=$(awk -v from="$SPIN_STARTED_AT" -v to="$HEARD_UP_TO" 'NR > from && NR <= to && /accessible-name for \[image/' \
        "$ORCA_LOG" | wc -l)
    [ "$names" -eq 0 ] || fail "the turning reels sent $names changes of name"
}

# Three coins on the start-up grid: each STOP says its reel top to bottom, the last the win.
play_the_win() {
    bet_three
    start_spin 1
    press Tab
    hear "リール1を止める"
    check_silence_while_turning
    stop_for_the_win
}

# F10 to the menu bar, then the score: the fortune of one luck point.
read_the_score() {
    press F10
    hear "(ファイル)"
    press Down
    hear "スコア表示"
    press Return
    hear "今日の運勢 凶!家で静かにしてなさい。"
}

# One coin, the reels stopped from the right: each STOP hands the focus to the next still
# turning, round to the first, and never to START; the loss consoles.
play_the_loss() {
    local from
    press space
    hear "賭けたコイン 1枚、手持ち 25枚"
    press shift+Tab
    hear "START!!"
    start_spin 2
    press Tab
    hear "リール1を止める"
    check_silence_while_turning
    # A box during the spin: the score has no result yet. When it closes, the focus is where it was.
    press F10
    hear "(ファイル)"
    press Down
    hear "スコア表示"
    press Return
    hear "エラーメッセージ" "まだ結果は出せません。" "OK"
    press space
    hear "リール1を止める"
    press Tab Tab
    hear "リール3を止める"
    from=$HEARD_UP_TO
    stop_from_the_right
    hear "$REEL2。元気出せよ。はずれ。手持ち 25枚"
    not_said_between "$from" "$HEARD_UP_TO" "START!!"
    log "ok: the loss heard, and the focus went from STOP to STOP and then to BET"
}

# With nothing staked, START asks: each box is read once, title, prompt and button, and when it
# closes the focus is read again.
answer_the_boxes() {
    press shift+Tab
    hear "START!!"
    press space
    hear "確認メッセージ!!" "手持ちはありますか?" "はい(Y)"
    press space
    hear "確認メッセージ" "賭けてからスタートしてください。" "OK"
    press space
    hear "START!!"
}

# The rules, line by line with the arrow keys, then the window closed.
read_the_rules() {
    press F10
    hear "(ファイル)"
    press Right
    hear "(ヘルプ)"
    press Down
    hear "あそびかた"
    press Return
    hear "あそびかた" "遊びかた"
    read_rules_by_line
    press Up Up
    hear "遊びかた"
    press alt+F4
    hear "今日の調子は？" "START!!"
}

# The submenu says it is one, and Left back out of it says where the focus is.
hear_the_speed_menu() {
    press F10
    hear "(ファイル)"
    press Down Down
    hear "はやさ サブメニュー"
    press Right
    hear "おそい"
    press Left
    hear "はやさ サブメニュー"
    press Escape
    hear "(ファイル)"
    press Escape
    hear "START!!"
}

# The end command, from the keyboard: the game goes.
end_the_game() {
    press F10
    hear "(ファイル)"
    press Down Up
    hear "終了"
    press Return
    wait_until "$GAME_SECONDS" game_ended || fail "the game did not end through 終了"
    wait "$GAME_PID" || fail "the game ended with status $?"
    GAME_PID=""
}

# Each of the game's words once, where they came once.
check_said_once() {
    local words
    for words in "手持ち 20枚、賭けたコイン 0枚。←さぁ、はじめよう。" "賭けたコイン 3枚、手持ち 17枚" \
        "手持ちはありますか?" "賭けてからスタートしてください。" "今日の運勢 凶!家で静かにしてなさい。" \
        "左斜めラインがそろいました"; do
        expect_said_times 1 "$words"
    done
    expect_said_times 2 "リールが回っています"
}

main() {
    start_listening_desktop "$OUT" "$here/orca-python"
    start_game
    hear_the_start
    play_the_win
    read_the_score
    play_the_loss
    answer_the_boxes
    hear_the_speed_menu
    read_the_rules
    end_the_game
    check_said_once
    log "PASS: the whole game heard (Orca's log in $OUT)"
}

main
