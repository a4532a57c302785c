# shellcheck shell=bash
# What Qt draws of the game window beyond its own layout (lib/game_layout.sh): the menus' places,
# measured from screenshots of the real program (Fusion style, IPA Gothic, no window manager).

readonly LARGEST_MENU_BAR_HEIGHT=60

# The file menu's title: its x in the menu bar, from the client's left.
readonly FILE_MENU_TITLE_DX=35
# Client points inside the open file menu and inside the open speed submenu, on no text.
readonly FILE_MENU_PROBE="115 45"
readonly SPEED_MENU_PROBE="235 70"
# The speed submenu's check boxes: the first row's box, client px, and the rows' pitch.
readonly SPEED_CHECK_BOX="133 24 20 18"
readonly SPEED_ROW_PITCH=22
