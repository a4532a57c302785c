# shellcheck shell=bash
# The colour command: the chosen colour becomes the window's background, not the labels'.

readonly DIALOG_SECONDS=10
readonly COLOUR_DIALOG_CAPTION="Select Color"  # Qt's own text: LANG=C.UTF-8 has no translation
readonly CHOSEN_COLOUR=3366CC

# Cell corners that show the window's background before: the pictures are transparent there.
background_corners() {
    local shot=$1 corners
    mapfile -t corners < <(cell_inner_corners)
    paste -d' ' <(printf '%s\n' "${corners[@]}") <(pixels_at "$shot" "${corners[@]}") |
        while read -r x y colour; do
            [ "$colour" = "$CLIENT_BACKGROUND" ] && echo "$x $y"
        done
}

# Inner corners of the caption label over the balance, on the side away from its text.
label_points() {
    local x y width height inset=2
    read -r x y width height <<<"$(screen_rect "$BALANCE_CAPTION_LABEL")"
    echo "$((x + width - 1 - inset)) $((y + inset))"
    echo "$((x + width - 1 - inset)) $((y + height - 1 - inset))"
}

colour_dialog_focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(window_named "$COLOUR_DIALOG_CAPTION")" ]
}

# Qt's own colour dialog: Alt+H goes to its HTML field, Alt+A adds the colour to the custom
# colours (which Qt would keep on disk unless the game stops it), Return takes the colour.
pick_colour_in_dialog() {
    wait_until "$DIALOG_SECONDS" window_shown "$COLOUR_DIALOG_CAPTION" || fail "no $COLOUR_DIALOG_CAPTION dialog"
    wait_until "$DIALOG_SECONDS" colour_dialog_focused || fail "the colour dialog never had the keyboard"
    take_shot 08-colour-dialog >/dev/null
    press_keys alt+h ctrl+a
    type_text "#$CHOSEN_COLOUR"
    press_keys alt+a
    sleep 0.3
    take_shot 09-colour-typed >/dev/null
    press_keys Return
    wait_until "$DIALOG_SECONDS" window_gone "$COLOUR_DIALOG_CAPTION" || fail "the colour dialog stayed open"
}

check_colour_command() {
    local shot corners labels labels_before colour
    shot=$(take_shot 07-before-colour)
    mapfile -t corners < <(background_corners "$shot")
    ((${#corners[@]} > 0)) || fail "no cell corner shows the background: are the pictures transparent?"
    mapfile -t labels < <(label_points)
    read_pixels "$shot" "${labels[@]}"
    labels_before=("${PIXELS[@]}")

    choose_file_item "$ITEM_COLOUR"
    pick_colour_in_dialog
    wait_until "$DIALOG_SECONDS" pixel_is "$(client_point "$BARE_CLIENT_POINT")" "$CHOSEN_COLOUR" ||
        fail "the window's background never became #$CHOSEN_COLOUR"

    shot=$(take_shot 10-after-colour)
    read_pixels "$shot" "${corners[@]}"
    for colour in "${PIXELS[@]}"; do
        expect_equal "$colour" "$CHOSEN_COLOUR" "a transparent cell corner"
    done
    read_pixels "$shot" "${labels[@]}"
    expect_equal "${PIXELS[*]}" "${labels_before[*]}" "the label's own background"
    for colour in "${labels_before[@]}"; do
        expect_differ "$colour" "$CHOSEN_COLOUR" "the label's background"
    done
    log "ok: background and ${#corners[@]} transparent cell corners took #$CHOSEN_COLOUR, the label kept its own"
}
