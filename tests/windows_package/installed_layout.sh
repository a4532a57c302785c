# shellcheck shell=bash
# Where the installer puts the game in the test session's wine prefix for each way of installing,
# and how the tests run programs and read the prefix. Needs WINE_STATE (the session's folder),
# RUN_UNDER_WINE (its wrapper) and WORK (a folder for the installation the tests share).
#   user      the default: for the current user alone, into %LOCALAPPDATA%\Programs
#   everyone  /ALLUSERS: for every user of the computer, into Program Files
#   folder    for the current user, into a folder of the test's own, given with /D=

readonly GAME_NAME="今日の調子は？"
readonly UNINSTALL_SUBKEY='Software\Microsoft\Windows\CurrentVersion\Uninstall\rotamo'
readonly DRIVE_C="$WINE_STATE/prefix/drive_c"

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

# The folders of the Windows environment the layouts need, as the prefix's programs see them, read
# in one go into LOCALAPPDATA, APPDATA, ProgramData and ProgramFiles.
read_windows_folders() {
    IFS=';' read -r LOCALAPPDATA APPDATA ProgramData ProgramFiles < <(
        in_wine cmd.exe /c echo "%LOCALAPPDATA%;%APPDATA%;%ProgramData%;%ProgramFiles%" | text_lines | tail -n 1)
}

# Sets the layout of one way of installing: INSTALL_ARGUMENTS, INSTALL_DIR_WINDOWS,
# START_MENU_WINDOWS (the Programs folder of the Start menu it uses) and REGISTRY_ROOT.
layout_for() {
    read_windows_folders
    case $1 in
        user | folder)
            START_MENU_WINDOWS="$APPDATA\\Microsoft\\Windows\\Start Menu\\Programs"
            REGISTRY_ROOT=HKCU
            if [ "$1" = user ]; then
                INSTALL_ARGUMENTS=(/S)
                INSTALL_DIR_WINDOWS="$LOCALAPPDATA\\Programs\\Rotamo"
            else
                INSTALL_DIR_WINDOWS='C:\Games\Rotamo'
                INSTALL_ARGUMENTS=(/S "/D=$INSTALL_DIR_WINDOWS")
            fi ;;
        everyone)
            START_MENU_WINDOWS="$ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"
            REGISTRY_ROOT=HKLM
            INSTALL_ARGUMENTS=(/S /ALLUSERS)
            INSTALL_DIR_WINDOWS="$ProgramFiles\\Rotamo" ;;
        *) echo "no way of installing called '$1'" >&2; exit 2 ;;
    esac
    PROGRAM_WINDOWS="$INSTALL_DIR_WINDOWS\\bin\\rotamo.exe"
    UNINSTALLER_WINDOWS="$INSTALL_DIR_WINDOWS\\Uninstall.exe"
    SHORTCUT_WINDOWS="$START_MENU_WINDOWS\\$GAME_NAME.lnk"
}

# A Windows path on drive C: -> the same place in the prefix, as Linux sees it.
unix_path() {
    local path=${1#[Cc]:\\}
    echo "$DRIVE_C/${path//\\//}"
}

# A Linux path -> the same place through wine's drive Z:, which is the Linux root.
windows_path() {
    echo "Z:${1//\//\\}"
}

# A registry key as the text of a .reg file, in UTF-8; fails when the key does not exist, keeping
# what reg said in REG_SAID.
REG_SAID=""
registry_key() {
    local file
    file=$(mktemp --suffix=.reg)
    if ! REG_SAID=$(in_wine reg export "$1" "$(windows_path "$file")" /y 2>&1); then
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

# What an installation could leave behind, written into a folder: every file and folder on drive
# C: but wine's own Windows folder, and the Software trees of the user and of the computer, less
# the keys where wine keeps its own settings and caches.
readonly WINE_KEYS='^\[HKEY_(CURRENT_USER|LOCAL_MACHINE)\\Software\\Wine(\\|\])'
prefix_state() {
    local into=$1 tree
    mkdir -p "$into"
    (cd "$DRIVE_C" && find . -path ./windows -prune -o -print | LC_ALL=C sort) >"$into/files"
    for tree in 'HKCU\Software' 'HKLM\Software'; do
        whole_tree "$tree"
    done | wine_keys=$WINE_KEYS awk '/^\[/ { skip = $0 ~ ENVIRON["wine_keys"] } !skip' >"$into/registry"
}

# A tree that is always there, exported. The other tests' programs in the session change keys
# as they run, and under load one run of reg was seen to fail on HKCU\Software all the same: a
# failed run is tried again, and a tree that still cannot be read fails the test, with reg's words.
readonly EXPORT_TRIES=3
whole_tree() {
    local try
    for ((try = 1; try <= EXPORT_TRIES; try++)); do
        registry_key "$1" && return 0
    done
    echo "reg export $1 failed $EXPORT_TRIES times: $(text_lines <<<"$REG_SAID")" >&2
    exit 1
}

# Program output as text lines: wine's console ends them with CR LF.
text_lines() {
    tr -d '\r'
}

# An uninstaller runs as a copy of itself in the user's temporary folder, which cannot take itself
# away: it has Windows delete it at the next start instead. Whether that copy still runs in this
# session's prefix:
uninstaller_copy_running() {
    local pid prefix
    prefix=$(realpath "$WINE_STATE/prefix")
    for pid in $(pgrep -f '~nsu[0-9]*\.tmp' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$prefix" && return 0
    done
    return 1
}

# The paths Windows is to delete at its next start, as paths inside drive C:, one a line.
readonly SESSION_MANAGER_KEY='HKLM\System\CurrentControlSet\Control\Session Manager'
pending_deletions() {
    in_wine reg query "$SESSION_MANAGER_KEY" /v PendingFileRenameOperations 2>/dev/null | text_lines |
        sed -n 's/.*REG_MULTI_SZ *//p' | sed 's/\\0/\n/g' | sed -n 's/^\\??\\[Cc]:\\//p' | tr '\\' / || true
}
