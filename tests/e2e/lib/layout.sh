# shellcheck shell=bash
# The game window's geometry as the screen shows it: the client's place, the controls in twips
# (as the layout code holds them) turned into screen pixels, and the menus' places, measured
# from screenshots of the real program (Fusion style, IPA Gothic, no window manager).

readonly TWIPS_PER_PIXEL=15

# The client area, below the menu bar, in screen pixels.
readonly CLIENT_X=125
readonly CLIENT_Y=109
readonly CLIENT_WIDTH=456
readonly CLIENT_HEIGHT=466
readonly CLIENT_BACKGROUND=C0C0C0
readonly LARGEST_MENU_BAR_HEIGHT=60

# Controls: left top width height, in twips.
readonly START_BUTTON="480 5280 1575 1095"
readonly STOP_BUTTONS=("480 4440 1935 735" "2520 4440 1815 735" "4440 4440 1815 735")
readonly BET_BUTTON="3480 5760 1575 495"
readonly RESULT_LABEL="960 1080 2985 315"
readonly FORTUNE_LABEL="0 480 3495 615"
readonly BALANCE_CAPTION_LABEL="2280 5520 1215 375"

readonly REEL_LEFTS=(480 2520 4440)
readonly REEL_WIDTHS=(1935 1815 1815)
readonly ROW_TOPS=(1440 2400 3360)
readonly CELL_HEIGHT=975
readonly CELL_FRAME=1

readonly LAMP_LEFTS=(1320 3360 5280)
readonly LAMP_TOPS=(1800 2760 3600)
readonly LAMP_WIDTH=255
readonly LAMP_HEIGHT=375
readonly LAMP_COUNT=9
readonly LAMP_COLOUR=00FFFF

# A client point no control covers: the window's own background shows there.
readonly BARE_CLIENT_POINT="5 5"
# The pointer rests here between clicks, so that no button shows hover.
readonly POINTER_REST="5 5"

# The file menu: its title's x in the menu bar, from the client's left; its items by Down presses
# (スコア表示 1, はやさ 2, 色のせってい 3, the separator skipped, 終了 4).
readonly FILE_MENU_TITLE_DX=35
readonly ITEM_SCORE=1
readonly ITEM_SPEED=2
readonly ITEM_COLOUR=3
readonly ITEM_END=4
# Client points inside the open file menu and inside the open speed submenu, on no text.
readonly FILE_MENU_PROBE="115 45"
readonly SPEED_MENU_PROBE="235 70"
# The speed submenu's check boxes: the first row's box, client px, and the rows' pitch.
readonly SPEED_CHECK_BOX="133 24 20 18"
readonly SPEED_ROW_PITCH=22
readonly SPEED_SLOW_ROW=0
readonly SPEED_NORMAL_ROW=1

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
