# shellcheck shell=bash
# Screen geometry from a layout's numbers (lib/layout.sh or another toolkit's own): controls in
# twips turned into screen rectangles and points, the lamps, the reels' cells, the speed check boxes.

to_pixels() {
    echo $(($1 / TWIPS_PER_PIXEL))
}

# "left top width height" in twips -> the same rectangle in screen pixels.
screen_rect() {
    local left top width height
    read -r left top width height <<<"$1"
    echo "$((CLIENT_X + $(to_pixels "$left"))) $((CLIENT_Y + $(to_pixels "$top")))" \
        "$(to_pixels "$width") $(to_pixels "$height")"
}

# The screen point at the middle of a control given in twips.
screen_centre() {
    local x y width height
    read -r x y width height <<<"$(screen_rect "$1")"
    echo "$((x + width / 2)) $((y + height / 2))"
}

# A client point in pixels -> the screen point.
client_point() {
    local x y
    read -r x y <<<"$1"
    echo "$((CLIENT_X + x)) $((CLIENT_Y + y))"
}

# Lamp i lies in row i/3, column i%3; its circle is centred in its box.
lamp_rect() {
    local i=$1
    echo "${LAMP_LEFTS[i % 3]} ${LAMP_TOPS[i / 3]} $LAMP_WIDTH $LAMP_HEIGHT"
}

lamp_centre() {
    local x y
    read -r x y _ _ <<<"$(lamp_rect "$1")"
    client_point "$(((x + LAMP_WIDTH / 2) / TWIPS_PER_PIXEL)) $(((y + LAMP_HEIGHT / 2) / TWIPS_PER_PIXEL))"
}

# The reels' cells as one screen rectangle, frames included.
reel_grid_rect() {
    local last=$((${#REEL_LEFTS[@]} - 1))
    local right=$((REEL_LEFTS[last] + REEL_WIDTHS[last]))
    local bottom=$((ROW_TOPS[last] + CELL_HEIGHT))
    screen_rect "${REEL_LEFTS[0]} ${ROW_TOPS[0]} $((right - REEL_LEFTS[0])) $((bottom - ROW_TOPS[0]))"
}

# The four inner corners of every cell, 3 px inside the frame, as screen points.
readonly CORNER_INSET=3
cell_inner_corners() {
    local reel row x y width height near far_x far_y
    near=$((CELL_FRAME + CORNER_INSET))
    for reel in 0 1 2; do
        for row in 0 1 2; do
            read -r x y width height <<<"$(screen_rect "${REEL_LEFTS[reel]} ${ROW_TOPS[row]} ${REEL_WIDTHS[reel]} $CELL_HEIGHT")"
            far_x=$((x + width - 1 - near))
            far_y=$((y + height - 1 - near))
            echo "$((x + near)) $((y + near))"
            echo "$far_x $((y + near))"
            echo "$((x + near)) $far_y"
            echo "$far_x $far_y"
        done
    done
}

# The check box of a row of the speed submenu, as a screen rectangle.
speed_check_box() {
    local x y width height
    read -r x y width height <<<"$SPEED_CHECK_BOX"
    echo "$(client_point "$x $((y + $1 * SPEED_ROW_PITCH))") $width $height"
}
