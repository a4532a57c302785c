#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The installer run silently with /S and /D= puts the program, the licence and the uninstaller into
# the folder given, a Start-menu folder named 今日の調子は？ with the game's shortcut under the same
# Japanese name and the uninstaller's, and the game's entry among the installed programs.
# Installer and uninstaller both carry the sun icon.
# Usage: test_install.sh PACKAGE_DIR EXPECTED_FILES VERSION ICON
set -euo pipefail
here=$(dirname "$0")
source "$here/../package/checks.sh"
source "$here/installed_layout.sh"
source "$here/icon_check.sh"
out=$1
expected_files=$2
version=$3
icon=$4
installers=("$out"/*.exe)
installer=${installers[0]}
install_dir=$(unix_path "$INSTALL_DIR_WINDOWS")
start_menu=$(unix_path "$START_MENU_WINDOWS")

# A run stopped halfway may have left an installation behind; this one starts from nothing.
rm -rf "$install_dir" "$start_menu"

check "the installer carries the sun icon" carries_icon "$installer" "$icon"
check "the installer runs silently and succeeds" in_wine "$installer" /S "/D=$INSTALL_DIR_WINDOWS"
check "the uninstaller carries the sun icon" carries_icon "$install_dir/Uninstall.exe" "$icon"
expect_equal "installed files" "$(sort "$expected_files")" \
    "$(cd "$install_dir" && find . -type f | sed 's#^\./##' | sort)"
zipped=("$out"/zip/*/bin/rotamo.exe)
check "the installed program is the one in the zip" cmp -s "${zipped[0]}" "$install_dir/bin/rotamo.exe"
expect_equal "Start-menu folder" "$(printf '%s\n' "$GAME_NAME.lnk" Uninstall.lnk | sort)" \
    "$(cd "$start_menu" && find . -type f | sed 's#^\./##' | sort)"

key=$(registry_key "$UNINSTALL_KEY" || true)
check "the game is among the installed programs" test -n "$key"
expect_equal "its name there" "\"DisplayName\"=\"$GAME_NAME\"" "$(registry_line "$key" DisplayName)"
expect_equal "its version" "\"DisplayVersion\"=\"$version\"" "$(registry_line "$key" DisplayVersion)"
expect_equal "its uninstaller" "\"UninstallString\"=\"\\\"${UNINSTALLER_WINDOWS//\\/\\\\}\\\"\"" \
    "$(registry_line "$key" UninstallString)"

finish
