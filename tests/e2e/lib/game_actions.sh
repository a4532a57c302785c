# shellcheck shell=bash
# What a person does with the game: open its menus, pick items, bet and spin.

readonly GAME_CAPTION="今日の調子は？"
readonly MENU_SECONDS=5
# Keeps the three STOP clicks within a few tens of milliseconds in all.
readonly FAST_CLICK_DELAY_MS=10

MENU_BAR_HEIGHT=0  # measured from the window once it is shown

pixel_differs() {
    local now
    now=$(pixel_now "$1") && [ -n "$now" ] && [ "$now" != "$2" ]
}

pixel_is() {
    [ "$(pixel_now "$1")" = "$2" ]
}

down_presses() {
    local count=$1
    local keys=()
    while ((count-- > 0)); do keys+=(Down); done
    echo "${keys[@]}"
}

# Clicks the file menu's title and waits until the menu is on the screen: keys sent before
# the menu holds the keyboard would reach the game window instead.
open_file_menu() {
    local probe before
    probe=$(client_point "$FILE_MENU_PROBE")
    before=$(pixel_now "$probe")
    click_at "$((CLIENT_X + FILE_MENU_TITLE_DX)) $((CLIENT_Y - MENU_BAR_HEIGHT / 2))"
    wait_until "$MENU_SECONDS" pixel_differs "$probe" "$before" || fail "the file menu did not open"
    MENU_CLOSED_PIXEL=$before
}

wait_file_menu_closed() {
    wait_until "$MENU_SECONDS" pixel_is "$(client_point "$FILE_MENU_PROBE")" "$MENU_CLOSED_PIXEL" ||
        fail "the file menu did not close"
}

# Picks the item reached by this many Down presses in the open file menu.
choose_file_item() {
    open_file_menu
    # shellcheck disable=SC2046  # one word per key
    press_keys $(down_presses "$1") Return
}

speed_row_differs() {
    [ "$(region_digest "$(scratch_shot)" "$(speed_check_box "$1")")" != "$2" ]
}

# Opens the speed submenu and moves the highlight to its last row, so that the rows
# whose check boxes are looked at are drawn plain. The keys take effect when the menu gets to
# them, so the last row is watched until it shows the highlight.
open_speed_menu() {
    local probe before last_row
    open_file_menu
    probe=$(client_point "$SPEED_MENU_PROBE")
    before=$(pixel_now "$probe")
    # shellcheck disable=SC2046
    press_keys $(down_presses "$ITEM_SPEED") Right
    wait_until "$MENU_SECONDS" pixel_differs "$probe" "$before" || fail "the speed submenu did not open"
    last_row=$(region_digest "$(scratch_shot)" "$(speed_check_box "$SPEED_FAST_ROW")")
    press_keys Down Down
    wait_until "$MENU_SECONDS" speed_row_differs "$SPEED_FAST_ROW" "$last_row" ||
        fail "the highlight never reached the speed submenu's last row"
}

close_menus() {
    press_keys Escape Escape
    wait_file_menu_closed
}

bet_three_coins() {
    local bet
    bet=$(screen_centre "$BET_BUTTON")
    click_at "$bet"
    click_at "$bet"
    click_at "$bet"
    rest_pointer
}

fast_click() {
    # shellcheck disable=SC2086  # the point is two words, x and y
    xdotool mousemove $1 click --delay "$FAST_CLICK_DELAY_MS" 1
}

press_start() {
    fast_click "$(screen_centre "$START_BUTTON")"
}

# Clicks the buttons named from one xdotool process, one right after the other, then rests the
# pointer: nothing comes between the clicks for a reel's tick to slip into.
click_in_one_go() {
    local steps=() button
    for button in "$@"; do
        # shellcheck disable=SC2046  # each point is two words, x and y
        steps+=(mousemove $(screen_centre "$button") click --delay "$FAST_CLICK_DELAY_MS" 1)
    done
    # shellcheck disable=SC2046
    xdotool "${steps[@]}" mousemove $(client_point "$POINTER_REST")
}

# START and then the three STOPs.
press_start_and_stops() {
    click_in_one_go "$START_BUTTON" "${STOP_BUTTONS[@]}"
}

# The three STOPs.
press_stops_quickly() {
    click_in_one_go "${STOP_BUTTONS[@]}"
}
