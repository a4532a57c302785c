# shellcheck shell=bash
# The window where the game puts it: the client area's size and place on the screen.

readonly WINDOW_SHOW_SECONDS=20

# Absolute x, y, width and height of an X window.
window_geometry() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
        /Width/ {w = $2} /Height/ {h = $2}
        END {print x + 0, y + 0, w + 0, h + 0}'
}

client_corners() {
    local right=$((CLIENT_X + CLIENT_WIDTH - 1)) bottom=$((CLIENT_Y + CLIENT_HEIGHT - 1))
    echo "$CLIENT_X $CLIENT_Y"
    echo "$right $CLIENT_Y"
    echo "$CLIENT_X $bottom"
    echo "$right $bottom"
}

# One pixel past each edge of the client: the root window, or the menu bar above.
just_outside_client() {
    echo "$((CLIENT_X - 1)) $((CLIENT_Y + CLIENT_HEIGHT / 2))"
    echo "$((CLIENT_X + CLIENT_WIDTH)) $((CLIENT_Y + CLIENT_HEIGHT / 2))"
    echo "$((CLIENT_X + CLIENT_WIDTH / 2)) $((CLIENT_Y - 1))"
    echo "$((CLIENT_X + CLIENT_WIDTH / 2)) $((CLIENT_Y + CLIENT_HEIGHT))"
}

client_painted() {
    local colours points
    mapfile -t points < <(client_corners)
    colours=$(pixels_at "$(scratch_shot)" "${points[@]}" | sort -u)
    [ "$colours" = "$CLIENT_BACKGROUND" ]
}

# Without a window manager the X window is the main window itself: the menu bar on top
# of the client. Its place gives the menu bar's height; the pixels confirm the client's edges.
check_window_place() {
    local id x y width height shot colour points
    wait_until "$WINDOW_SHOW_SECONDS" window_shown "$GAME_CAPTION" || fail "no window named $GAME_CAPTION"
    id=$(window_named "$GAME_CAPTION")
    read -r x y width height <<<"$(window_geometry "$id")"
    log "window $id at $x,$y, $width x $height"
    MENU_BAR_HEIGHT=$((CLIENT_Y - y))
    ((MENU_BAR_HEIGHT > 0 && MENU_BAR_HEIGHT <= LARGEST_MENU_BAR_HEIGHT)) ||
        fail "window top $y leaves a menu bar of $MENU_BAR_HEIGHT px above the client at $CLIENT_Y"
    expect_equal "$x" "$CLIENT_X" "client left"
    expect_equal "$width" "$CLIENT_WIDTH" "client width"
    expect_equal "$((height - MENU_BAR_HEIGHT))" "$CLIENT_HEIGHT" \
        "client height (window height $height less the $MENU_BAR_HEIGHT px above y=$CLIENT_Y)"

    wait_until "$WINDOW_SHOW_SECONDS" client_painted || fail "the client's corners never showed its background"
    shot=$(take_shot 01-window)
    mapfile -t points < <(just_outside_client)
    read_pixels "$shot" "${points[@]}"
    for colour in "${PIXELS[@]}"; do
        expect_differ "$colour" "$CLIENT_BACKGROUND" "a pixel just outside the client"
    done
    log "ok: client $CLIENT_WIDTH x $CLIENT_HEIGHT at $CLIENT_X,$CLIENT_Y, menu bar $MENU_BAR_HEIGHT px"
}
