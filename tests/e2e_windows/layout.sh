# shellcheck shell=bash
# What wine draws of the game window beyond its own layout (../e2e/lib/game_layout.sh): the frame
# and the menus, measured from screenshots of the real program. Measured with Debian 12's wine 8.0,
# IPA P Gothic standing in for the Japanese system fonts, no window manager, and wine drawing the
# frames itself (tests/win32/wine-settings.reg).

# Wine's frame around the client: a border of 3 px on each side, and above the client the border,
# the caption (18 px), a 1-px line and the menu bar (19 px).
readonly FRAME_BORDER=3
readonly FRAME_ABOVE_CLIENT=41
readonly MEASURED_MENU_BAR_HEIGHT=19
readonly MENU_BAR_COLOUR=FFFFFF

# The file menu's title: its x in the menu bar, from the client's left. The menu spans client
# x 0-97, y 0-78, in rows of 16 px; the speed submenu x 94-160, y 16-69, rows from y 19.
readonly FILE_MENU_TITLE_DX=28
# Client points inside the open file menu (right of 色のせってい) and inside the open speed
# submenu (below its last row), on no text.
readonly FILE_MENU_PROBE="90 45"
readonly SPEED_MENU_PROBE="125 67"
# A client point above the client, in the file menu's title: highlighted while the menu bar is selected.
readonly MENU_TITLE_PROBE="3 -10"
# The speed submenu's check boxes: the first row's box, client px, and the rows' pitch.
readonly SPEED_CHECK_BOX="96 20 14 14"
readonly SPEED_ROW_PITCH=16

# The system's colour chooser: its caption under LANG=C.UTF-8.
readonly COLOUR_CHOOSER_CAPTION="Color"
