# shellcheck shell=bash
# The game window's geometry as wine shows it, under the names of the Linux test's layout: the
# client's place, the controls in twips (as the layout code holds them) turned into screen pixels,
# and the frame and menus wine draws, measured from screenshots of the real program. Measured with
# Debian 12's wine 8.0, IPA P Gothic standing in for the Japanese system fonts, no window manager,
# and wine drawing the frames itself (tests/win32/wine-settings.reg).

readonly TWIPS_PER_PIXEL=15

# The client area, below the menu bar, in screen pixels.
readonly CLIENT_X=125
readonly CLIENT_Y=109
readonly CLIENT_WIDTH=456
readonly CLIENT_HEIGHT=466
readonly CLIENT_BACKGROUND=C0C0C0

# Wine's frame around the client: a border of 3 px on each side, and above the client the border,
# the caption (18 px), a 1-px line and the menu bar (19 px).
readonly FRAME_BORDER=3
readonly FRAME_ABOVE_CLIENT=41
readonly MEASURED_MENU_BAR_HEIGHT=19
readonly MENU_BAR_COLOUR=FFFFFF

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
# (スコア表示 1, はやさ 2, 色のせってい 3, the separator skipped, 終了 4). The menu spans client
# x 0-97, y 0-78, in rows of 16 px; the speed submenu x 94-160, y 16-69, rows from y 19.
readonly FILE_MENU_TITLE_DX=28
readonly ITEM_SCORE=1
readonly ITEM_SPEED=2
readonly ITEM_COLOUR=3
readonly ITEM_END=4
# Client points inside the open file menu (right of 色のせってい) and inside the open speed
# submenu (below its last row), on no text.
readonly FILE_MENU_PROBE="90 45"
readonly SPEED_MENU_PROBE="125 67"
# A client point above the client, in the file menu's title: highlighted while the menu bar is selected.
readonly MENU_TITLE_PROBE="3 -10"
# The speed submenu's check boxes: the first row's box, client px, and the rows' pitch.
readonly SPEED_CHECK_BOX="96 20 14 14"
readonly SPEED_ROW_PITCH=16
readonly SPEED_SLOW_ROW=0
readonly SPEED_NORMAL_ROW=1

# The system's colour chooser: its caption under LANG=C.UTF-8.
readonly COLOUR_CHOOSER_CAPTION="Color"
