# shellcheck shell=bash
# A spin stopped before any tick keeps the start-up grid, which wins the left diagonal.
#
# Timing: at おそい the first ticks come 850/900/950 ms after START. START and the three STOPs go
# out from one xdotool process, one right after the other, with nothing waited for between them:
# the game finds the clicks queued and handles them in order, so only a game held up for most of
# a second could let a tick in first. A screenshot or a sleep between them did that on a busy
# machine: STOPs 950 to 1120 ms after START, all three tries missed. Whether a tick came first is
# still read from the screen, not guessed from the clock: the cells' pictures after the spin are
# compared with those before. Unchanged pictures are the start-up grid, whatever ticks came (a
# first tick of reels 2 and 3 redraws the same pictures), and the game must judge that grid a win.
# Changed pictures mean a STOP came late: the reels then stand somewhere unknown, so that spin is
# not judged and the try is made again in a fresh game. That the reels turn slowly at おそい is
# seen on a spin of its own (check_slow_spin_holds_still).

readonly SPIN_END_SECONDS=10
readonly SPIN_ATTEMPTS=3

# What the STOP buttons and the result label look like before START, to see the spin's end by.
STOPS_BEFORE=""
RESULT_BEFORE=""

lamp_boxes() {
    local i
    for ((i = 0; i < LAMP_COUNT; ++i)); do screen_rect "$(lamp_rect "$i")"; done
}

lamp_centres() {
    local i
    for ((i = 0; i < LAMP_COUNT; ++i)); do lamp_centre "$i"; done
}

# The cells' pictures, leaving aside the lamps drawn over them.
grid_digest() {
    local boxes
    mapfile -t boxes < <(lamp_boxes)
    region_digest "$1" "$(reel_grid_rect)" "${boxes[@]}"
}

stop_buttons_digest() {
    local button
    for button in "${STOP_BUTTONS[@]}"; do region_digest "$1" "$(screen_rect "$button")"; done | md5sum
}

result_label_digest() {
    region_digest "$1" "$(screen_rect "$RESULT_LABEL")"
}

# Ended: the STOP buttons are disabled again as before START, and a result label shows.
spin_ended() {
    local shot
    shot=$(scratch_shot)
    [ "$(stop_buttons_digest "$shot")" = "$STOPS_BEFORE" ] && [ "$(result_label_digest "$shot")" != "$RESULT_BEFORE" ]
}


# Lamp i in words, as a reader finds it on the screenshot: "lamp 4 (middle row, centre)".
lamp_name() {
    local rows=(top middle bottom) columns=(left centre right)
    echo "lamp $1 (${rows[$1 / 3]} row, ${columns[$1 % 3]})"
}

# Lit lamps are cyan, the others show the picture under them, which is never cyan (checked at start).
# Usage: expect_lamps SHOT "LIT LAMPS" WHEN, WHEN saying what the lamps show ("after the win").
expect_lamps() {
    local shot=$1 lit=$2 when=$3 i=0 colour centres
    mapfile -t centres < <(lamp_centres)
    read_pixels "$shot" "${centres[@]}"
    for colour in "${PIXELS[@]}"; do
        if [[ " $lit " == *" $i "* ]]; then
            [ "$colour" = "$LAMP_COLOUR" ] ||
                fail "$when, $(lamp_name "$i") should be lit, cyan $LAMP_COLOUR, but the pixel at its centre" \
                    "(${centres[$i]}) is $colour in $shot"
        else
            [ "$colour" != "$LAMP_COLOUR" ] ||
                fail "$when, $(lamp_name "$i") should be dark (lamps lit: ${lit:-none}), but it is lit:" \
                    "cyan $colour at its centre (${centres[$i]}) in $shot"
        fi
        ((++i))
    done
}

# At ふつう or はやい several ticks have come by HOLD_STILL_SECONDS after START, none at おそい: a
# grid that moved by then shows the menu's speed was not put in effect. Only a screenshot finished
# before the first slow tick can tell; a later one (a busy machine) is left unjudged, so this check
# cannot fail by load.
readonly HOLD_STILL_SECONDS=0.2
readonly FIRST_SLOW_TICK_MS=850

check_reels_held_still() {
    local shot=$1 grid_before=$2 taken_ms=$3
    if ((taken_ms >= FIRST_SLOW_TICK_MS)); then
        log "the screenshot while turning came $taken_ms ms after START, too late to tell the speed"
        return
    fi
    [ "$(grid_digest "$shot")" = "$grid_before" ] ||
        fail "the reels moved within $taken_ms ms of START: not turning at おそい"
    [ "$(stop_buttons_digest "$shot")" != "$STOPS_BEFORE" ] ||
        log "START not yet taken $taken_ms ms after the click: the hold-still check saw nothing"
}

# A spin of one coin at おそい, after the winning one has been judged and scored: a screenshot
# shortly after START must show the grid as it stood.
check_slow_spin_holds_still() {
    local shot grid_before started turning turning_ms
    shot=$(take_shot 16-slow-spin-before)
    grid_before=$(grid_digest "$shot")
    STOPS_BEFORE=$(stop_buttons_digest "$shot")
    RESULT_BEFORE=""
    click_at "$(screen_centre "$BET_BUTTON")"
    rest_pointer
    started=$(now_ms)
    press_start
    sleep "$HOLD_STILL_SECONDS"
    turning=$(take_shot 17-slow-spin-turning)
    turning_ms=$(($(now_ms) - started))
    press_stops_quickly
    check_reels_held_still "$turning" "$grid_before" "$turning_ms"
    wait_until "$SPIN_END_SECONDS" spin_ended || fail "the spin at おそい did not end"
    ((turning_ms >= FIRST_SLOW_TICK_MS)) || log "ok: at おそい the reels held still for the first $turning_ms ms"
}

# One spin from the start-up grid at a bet of 3. Returns 1 when a reel moved before its STOP.
spin_once() {
    local attempt=$1 shot grid_before started turning turning_ms
    shot=$(take_shot "04-spin$attempt-before")
    expect_lamps "$shot" "" "before the spin"
    grid_before=$(grid_digest "$shot")
    STOPS_BEFORE=$(stop_buttons_digest "$shot")
    RESULT_BEFORE=$(result_label_digest "$shot")

    bet_three_coins
    started=$(now_ms)
    press_start_and_stops
    log "START and the STOPs sent within $(($(now_ms) - started)) ms"
    wait_until "$SPIN_END_SECONDS" spin_ended ||
        fail "the spin did not end (see $(take_shot "06-spin$attempt-stuck"))"

    shot=$(take_shot "06-spin$attempt-after")
    if [ "$(grid_digest "$shot")" != "$grid_before" ]; then
        log "a reel moved before its STOP arrived; this spin cannot be judged"
        return 1
    fi
    expect_lamps "$shot" "0 4 8" "after the start-up grid won the left diagonal"
    log "ok: the start-up grid won the left diagonal: lamps 0, 4, 8 cyan, the rest dark"
}

# A missed spin leaves the reels somewhere unknown: only a fresh game starts from the
# start-up grid again, so each try is a new process, ended through its menu.
play_winning_spin() {
    local attempt
    for ((attempt = 1; attempt <= SPIN_ATTEMPTS; ++attempt)); do
        start_game
        check_window_place
        choose_slow_speed
        spin_once "$attempt" && return 0
        end_through_menu
    done
    fail "a reel moved before its STOP in all $SPIN_ATTEMPTS tries"
}
