# shellcheck shell=bash
# Choosing おそい in the speed submenu moves the check mark there.

speed_box_digest() {
    region_digest "$1" "$(speed_check_box "$2")"
}

# The check mark is looked for by its picture: the box of the row checked at start-up is the
# picture of a checked box; after おそい is chosen its row must show that and ふつう's not.
choose_slow_speed() {
    local shot checked slow_before
    open_speed_menu
    shot=$(take_shot 02-speed-menu-before)
    checked=$(speed_box_digest "$shot" "$SPEED_NORMAL_ROW")
    slow_before=$(speed_box_digest "$shot" "$SPEED_SLOW_ROW")
    expect_differ "$slow_before" "$checked" "check boxes of おそい and ふつう at start-up"
    press_keys Up Up Return
    wait_file_menu_closed

    open_speed_menu
    shot=$(take_shot 03-speed-menu-after)
    expect_equal "$(speed_box_digest "$shot" "$SPEED_SLOW_ROW")" "$checked" "おそい checked"
    expect_differ "$(speed_box_digest "$shot" "$SPEED_NORMAL_ROW")" "$checked" "ふつう no longer checked"
    close_menus
    log "ok: おそい chosen through the menu"
}
