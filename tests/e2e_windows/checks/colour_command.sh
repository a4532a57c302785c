# shellcheck shell=bash
# The colour command through the system's own chooser. The check itself is the Linux test's; the
# chooser is answered here with its own controls and keys.

# The chosen colour in red, green and blue, as the chooser's fields take it.
chosen_colour_fields() {
    printf '%d %d %d' "0x${CHOSEN_COLOUR:0:2}" "0x${CHOSEN_COLOUR:2:2}" "0x${CHOSEN_COLOUR:4:2}"
}

# Alt+D opens the custom colour part, Alt+R, Alt+G and Alt+B go to the red, green and blue fields,
# Alt+A adds the colour to the custom colours; Return in a field presses OK, the default button.
pick_colour_in_dialog() {
    local red green blue
    read -r red green blue <<<"$(chosen_colour_fields)"
    wait_until "$DIALOG_SECONDS" window_shown "$COLOUR_CHOOSER_CAPTION" || fail "no $COLOUR_CHOOSER_CAPTION dialog"
    wait_until "$DIALOG_SECONDS" window_drawn "$COLOUR_CHOOSER_CAPTION" || fail "the colour dialog was never drawn"
    take_shot 08-colour-dialog >/dev/null
    press_keys alt+d alt+r
    type_text "$red"
    press_keys alt+g
    type_text "$green"
    press_keys alt+b
    type_text "$blue"
    press_keys alt+a
    sleep 0.3
    take_shot 09-colour-typed >/dev/null
    press_keys alt+r Return
    wait_until "$DIALOG_SECONDS" window_gone "$COLOUR_CHOOSER_CAPTION" || fail "the colour dialog stayed open"
}

# The outer corner pixel of every button, as screen points: half of it is the window's background.
button_corners() {
    local button x y
    for button in "$START_BUTTON" "${STOP_BUTTONS[@]}" "$BET_BUTTON"; do
        read -r x y _ _ <<<"$(screen_rect "$button")"
        echo "$x $y"
    done
}

CORNERS_BEFORE=()
corners_all_changed() {
    local corners i
    mapfile -t corners < <(button_corners)
    read_pixels "$(scratch_shot)" "${corners[@]}"
    for i in "${!corners[@]}"; do
        [ "${PIXELS[i]}" != "${CORNERS_BEFORE[i]}" ] || return 1
    done
}

# The Linux test's check, then the buttons: their rounded corners are drawn over the window's
# colour, so each must change with it, enabled or not.
readonly CORNER_SECONDS=5
check_colour_command_in_wine() {
    local corners
    mapfile -t corners < <(button_corners)
    read_pixels "$(scratch_shot)" "${corners[@]}"
    CORNERS_BEFORE=("${PIXELS[@]}")
    check_colour_command
    wait_until "$CORNER_SECONDS" corners_all_changed ||
        fail "button corners before the colour change ${CORNERS_BEFORE[*]}, after it ${PIXELS[*]}" \
            "(START, the three STOPs, BET): a button kept the old colour (see $(take_shot 10-corners-kept))"
    log "ok: the ${#corners[@]} buttons' corners took the new colour"
}
