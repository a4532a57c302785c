# shellcheck shell=bash
# The window where the game puts it, framed by wine: the client area's size and place on the screen.
# The helpers come from the Linux test's check of the same name.

# The X window is the whole window, frame included: its place and size less the frame give the client.
check_window_place() {
    local id x y width height shot colour points
    wait_until "$WINDOW_SHOW_SECONDS" window_shown "$GAME_CAPTION" || fail "no window named $GAME_CAPTION"
    id=$(window_named "$GAME_CAPTION")
    read -r x y width height <<<"$(window_geometry "$id")"
    log "window $id at $x,$y, $width x $height"
    expect_equal "$((x + FRAME_BORDER))" "$CLIENT_X" "client left (window left $x and its border)"
    expect_equal "$((y + FRAME_ABOVE_CLIENT))" "$CLIENT_Y" "client top (window top $y, caption and menu bar)"
    expect_equal "$((width - 2 * FRAME_BORDER))" "$CLIENT_WIDTH" "client width (window width $width less the borders)"
    expect_equal "$((height - FRAME_ABOVE_CLIENT - FRAME_BORDER))" "$CLIENT_HEIGHT" \
        "client height (window height $height less the frame)"
    MENU_BAR_HEIGHT=$MEASURED_MENU_BAR_HEIGHT

    wait_until "$WINDOW_SHOW_SECONDS" client_painted || fail "the client's corners never showed its background"
    shot=$(take_shot 01-window)
    mapfile -t points < <(just_outside_client)
    read_pixels "$shot" "${points[@]}"
    for colour in "${PIXELS[@]}"; do
        expect_differ "$colour" "$CLIENT_BACKGROUND" "a pixel just outside the client"
    done
    log "ok: client $CLIENT_WIDTH x $CLIENT_HEIGHT at $CLIENT_X,$CLIENT_Y inside wine's frame"
}
