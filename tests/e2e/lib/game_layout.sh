# shellcheck shell=bash
# The game window's own geometry, the same under every toolkit: the client's place and the
# controls in twips, as the layout code holds them, and the order of the file menu's items.
# lib/geometry.sh turns them into pixels; each toolkit's layout file adds what it draws itself.

readonly TWIPS_PER_PIXEL=15

# The client area, below the menu bar, in screen pixels.
readonly CLIENT_X=125
readonly CLIENT_Y=109
readonly CLIENT_WIDTH=456
readonly CLIENT_HEIGHT=466
readonly CLIENT_BACKGROUND=C0C0C0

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

# The file menu's items by Down presses (スコア表示 1, はやさ 2, 色のせってい 3, the separator
# skipped, 終了 4), and the speed submenu's rows.
readonly ITEM_SCORE=1
readonly ITEM_SPEED=2
readonly ITEM_COLOUR=3
readonly ITEM_END=4
readonly SPEED_SLOW_ROW=0
readonly SPEED_NORMAL_ROW=1
readonly SPEED_FAST_ROW=2
