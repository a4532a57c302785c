#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Plays a whole game of the page by ear, as a blind player does with Orca and Chromium on Linux:
# by keys alone, listening to what Orca says after each, in one session of Orca started once. The
# page is the shipped one, served on 127.0.0.1, with one script of the test's own put before the
# program's: it holds the page's clock still, so that no reel ever ticks and every spin stops on
# the start-up grid whenever its keys arrive (a win at three coins, a loss at one).
# Usage: listening_page.sh <the shipped page's folder> <folder for the logs>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/orca_session.sh"
source "$here/lib/hearing.sh"
source "$here/lib/play_steps.sh"

if [ "${1:-}" != --inside ]; then
    [ -f "${1:-}/index.html" ] || fail "no page in ${1:-}"
    mkdir -p "$2"
    out=$(cd "$2" && pwd)
    rm -f "$out"/*.log "$out"/*.out
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    prepare_session_folders "$work"
    # Orca reads a page through as it loads, and the first key stops the reading and moves the
    # focus to where it stood: the player here turns that off, as Orca's preferences let one.
    mkdir -p "$work/home/.local/share/orca"
    cat >"$work/home/.local/share/orca/user-settings.conf" <<'SETTINGS'
{"general": {"sayAllOnLoad": false, "pageSummaryOnLoad": false, "profile": ["Default", "default"],
             "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS
    cp -r "$1" "$work/site"
    # Before the program's script: the time it reads stands still.
    echo 'const heldTime = performance.now(); performance.now = function () { return heldTime; };' \
        >"$work/site/clock-hold.js"
    # The page's first script, the one that asks for the program, comes after it.
    sed -i '0,/<script>/s|<script>|<script src="clock-hold.js"></script><script>|' "$work/site/index.html"
    grep -q clock-hold.js "$work/site/index.html" || fail "the page's index.html has no script to go before"
    status=0
    run_in_session "$work" "$here/listening_page.sh" --inside "$work" "$out" || status=$?
    exit "$status"
fi
readonly WORK=$2 OUT=$3

SERVER_PID=""
BROWSER_PID=""
cleanup() {
    local status=$?
    stop_process "$BROWSER_PID"
    stop_process "$SERVER_PID"
    stop_listening_desktop
    if ((status != 0)); then
        echo "--- what Orca said (all of it is in $OUT/orca-debug.log):" >&2
        utterances_after 0 | cut -d: -f2- | tail -n 40 >&2
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The page's server prints its address first.
page_address() {
    sed -n 's|^Serving \(http://[^ ]*\)$|\1|p' "$OUT/server.out" | head -n 1
}

address_printed() {
    [ -n "$(page_address)" ]
}

start_page() {
    /usr/bin/python3 "$here/../../scripts/serve-folder.py" 0 "$WORK/site" >"$OUT/server.out" 2>&1 &
    SERVER_PID=$!
    wait_until "$START_SECONDS" address_printed || fail "the page's server did not start"
    # A fresh profile that offers no translation of the page: its bubble would take the keys.
    mkdir -p "$WORK/browser/Default"
    echo '{"translate":{"enabled":false},"translate_blocked_languages":["ja"]}' >"$WORK/browser/Default/Preferences"
    local as_root=()
    [ "$(id -u)" -ne 0 ] || as_root=(--no-sandbox)
    chromium "${as_root[@]}" --test-type --force-renderer-accessibility --user-data-dir="$WORK/browser" --no-first-run \
        --no-default-browser-check --disable-background-networking --disable-component-update --disable-sync \
        --disable-features=Translate --lang=ja-JP --disable-gpu --password-store=basic \
        --app="$(page_address)" >"$OUT/chromium.out" 2>&1 &
    BROWSER_PID=$!
    log "Chromium started, pid $BROWSER_PID"
}

start_has_focus() {
    grep -aqF 'object:state-changed:focused for [push button | START!!] in [application | Chromium] (1,' "$ORCA_LOG"
}

# The page loaded and the game's window shown, then the state. The page gives START the focus as
# the window's first frame is drawn: the keys wait for that, as Orca hears it.
hear_the_start() {
    # Orca tells the page's loading as it pleases, before or after the game's first words.
    hear "手持ち 20枚、賭けたコイン 0枚。←さぁ、はじめよう。"
    wait_until "$HEAR_SECONDS" start_has_focus || fail "START never had the focus"
    [ "$(times_said "今日の調子は？")" -ge 1 ] || fail "Orca never said the page's title"
}

readonly CONSOLATIONS="気を落とさず頑張ろう|もう一回やってみよう|う～ん|まあまあかな|元気出せよ|調子悪いな|気を落とさずがんばろう"

play_the_win() {
    bet_three
    press space
    hear "リールが回っています"
    press Tab
    hear "リール1を止める"
    stop_for_the_win
}

read_the_score() {
    press F10
    hear "(ファイル)"
    press Return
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
    press space
    hear "リールが回っています"
    press Tab Tab Tab
    hear "リール3を止める"
    from=$HEARD_UP_TO
    stop_from_the_right
    # The page's consolation is drawn by its own random source.
    hear_matching "$REEL2。($CONSOLATIONS)。?はずれ。手持ち 25枚"
    not_said_between "$from" "$HEARD_UP_TO" "START!!"
    log "ok: the loss heard, and the focus went from STOP to STOP and then to BET"
}

# Each box is read, and when it closes the last words of the game are not read again.
answer_the_boxes() {
    local from
    press shift+Tab
    hear "START!!"
    from=$HEARD_UP_TO
    press space
    # The focus on the box's first button, described by the title and the prompt, which Orca may
    # also tell first, as the dialog the focus went into. The page's buttons say はい and いいえ
    # under Japanese, Yes and No under another language.
    hear_in_any_order "^(はい|Yes)" "^確認メッセージ!!.* 手持ちはありますか?"
    press space
    hear "賭けてからスタートしてください。" "OK"
    # The focus goes back to START, and is told (docs/accessibility.md).
    press space
    hear "START!!"
    press Tab
    hear "BET !!"
    BOXES_FROM=$from
    BOXES_TO=$HEARD_UP_TO
    press shift+Tab
    hear "START!!"
}

read_the_rules() {
    press F10
    hear "(ファイル)"
    press Right
    hear "(ヘルプ)"
    press Return
    hear "あそびかた"
    press Return
    hear "遊びかた"
    read_rules_by_line
    # Shift+Tab reaches the window's ×, and Esc closes the window; the focus goes back to the
    # game's window, which Orca again tells silently, as the text it read has gone.
    press shift+Tab
    hear_matching "^(閉じる|Close)"
    press Escape
    press Tab
    hear "BET !!"
}

check_said_once() {
    local words
    for words in "手持ち 20枚、賭けたコイン 0枚。←さぁ、はじめよう。" "賭けたコイン 3枚、手持ち 17枚" \
        "今日の運勢 凶!家で静かにしてなさい。" "左斜めラインがそろいました"; do
        expect_said_times 1 "$words"
    done
    expect_said_times 2 "リールが回っています"
    # Each box's words once, and nothing of the game's own between the last box and the focus.
    [ "$(spoken_between "$BOXES_FROM" "$BOXES_TO" | grep -c -F "手持ちはありますか?")" -eq 1 ] ||
        fail "the Yes/No box was read more than once: $(spoken_between "$BOXES_FROM" "$BOXES_TO")"
    [ "$(spoken_between "$BOXES_FROM" "$BOXES_TO" | grep -c -F "賭けてからスタートしてください。")" -eq 1 ] ||
        fail "the OK box was read more than once: $(spoken_between "$BOXES_FROM" "$BOXES_TO")"
    not_said_between "$BOXES_FROM" "$BOXES_TO" "はずれ"
}

main() {
    start_listening_desktop "$OUT" "$here/orca-python"
    start_page
    hear_the_start
    play_the_win
    read_the_score
    play_the_loss
    answer_the_boxes
    read_the_rules
    check_said_once
    log "PASS: the whole game of the page heard (Orca's log in $OUT)"
}

main
