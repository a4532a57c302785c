# shellcheck shell=bash
# Where the installer puts the game in the test session's wine prefix, and how the tests run
# programs there. Needs WINE_STATE (the session's folder) and RUN_UNDER_WINE (its wrapper).

readonly GAME_NAME="今日の調子は？"
# Not the default Program Files folder: one of the test's own, given with /D=.
readonly INSTALL_DIR_WINDOWS="C:\\Games\\Rotamo"
readonly PROGRAM_WINDOWS="$INSTALL_DIR_WINDOWS\\bin\\rotamo.exe"
readonly UNINSTALLER_WINDOWS="$INSTALL_DIR_WINDOWS\\Uninstall.exe"
readonly START_MENU_WINDOWS="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$GAME_NAME"
readonly SHORTCUT_WINDOWS="$START_MENU_WINDOWS\\$GAME_NAME.lnk"
readonly UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\rotamo'
readonly FOLDER_KEY='HKLM\Software\Rotamo developers\rotamo'

readonly DRIVE_C="$WINE_STATE/prefix/drive_c"

# A Windows path on drive C: -> the same place in the prefix, as Linux sees it.
unix_path() {
    local path=${1#C:\\}
    echo "$DRIVE_C/${path//\\//}"
}

# A Linux path -> the same place through wine's drive Z:, which is the Linux root.
windows_path() {
    echo "Z:${1//\//\\}"
}

# Runs a program in the session and then shows what it wrote. Its output goes to a file first: the
# first program of a session starts wine's own services, which inherit its output and would hold a
# pipe open for as long as they live.
in_wine() {
    local log status=0
    log=$(mktemp)
    ROTAMO_WINE_STATE=$WINE_STATE "$RUN_UNDER_WINE" "$@" </dev/null >"$log" 2>&1 || status=$?
    cat "$log"
    rm -f "$log"
    return "$status"
}

# A registry key as the text of a .reg file, in UTF-8; fails when the key does not exist.
registry_key() {
    local file
    file=$(mktemp --suffix=.reg)
    if ! in_wine reg export "$1" "$(windows_path "$file")" /y >/dev/null 2>&1; then
        rm -f "$file"
        return 1
    fi
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
    rm -f "$file"
}

# One value's line of an exported key: "Name"="data".
registry_line() {
    grep "^\"$2\"=" <<<"$1" || true
}
