#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The installer, run silently one way (installed_layout.sh), puts exactly the zip's files and the
# uninstaller into its folder, one shortcut named 今日の調子は？ into the Start menu of the users
# it is for, and the game's entry among those users' installed programs, and writes nothing else.
# Installer and uninstaller carry the sun icon; the installer is DPI-aware, asks for no more than
# its user's rights, and names the game and its version. What the prefix held before is kept for
# test_uninstall.sh.
# Usage: test_install.sh WAY PACKAGE_DIR VERSION ICON DESCRIBE_PROGRAM_EXE
set -euo pipefail
here=$(dirname "$0")
source "$here/../package/checks.sh"
source "$here/installed_layout.sh"
source "$here/icon_check.sh"
way=$1
out=$2
version=$3
icon=$4
describer=$5
installers=("$out"/*.exe)
installer=${installers[0]}
zipped=("$out"/zip/*)
layout_for "$way"
install_dir=$(unix_path "$INSTALL_DIR_WINDOWS")
state=$WORK/$way
other_root=HKLM
[ "$REGISTRY_ROOT" = HKLM ] && other_root=HKCU

# A run stopped halfway may have left an installation behind; this one starts from nothing. A
# folder given with /D= lies in one of the person's own, which is there before and after.
rm -rf "$install_dir" "$(unix_path "$SHORTCUT_WINDOWS")" "$state"
in_wine reg delete "$REGISTRY_ROOT\\$UNINSTALL_SUBKEY" /f >/dev/null 2>&1 || true
[ "$way" = folder ] && mkdir -p "$(dirname "$install_dir")"
prefix_state "$state/before"

described=$(in_wine "$describer" "$(windows_path "$(realpath "$installer")")" | text_lines || true)
check "the installer carries the sun icon" carries_icon "$installer" "$icon"
check "the installer is DPI-aware" grep -qE '<dpiAware[^>]*>true</dpiAware>' <<<"$described"
check "the installer asks for its user's own rights" \
    grep -qE '<requestedExecutionLevel level="asInvoker"' <<<"$described"
expect_equal "the installer's product name" "ProductName: $GAME_NAME" "$(grep '^ProductName: ' <<<"$described")"
expect_equal "the installer's version" "ProductVersion: $version" "$(grep '^ProductVersion: ' <<<"$described")"

check "the installer runs silently ($way: ${INSTALL_ARGUMENTS[*]}) and succeeds" in_wine "$installer" "${INSTALL_ARGUMENTS[@]}"
prefix_state "$state/installed"
check "the uninstaller carries the sun icon" carries_icon "$install_dir/Uninstall.exe" "$icon"
expect_equal "installed files: the zip's and the uninstaller" \
    "$( (cd "${zipped[0]}" && find . -type f; echo ./Uninstall.exe) | sed 's#^\./##' | sort)" \
    "$(cd "$install_dir" && find . -type f | sed 's#^\./##' | sort)"
check "the installed program is the one in the zip" cmp -s "${zipped[0]}/bin/rotamo.exe" "$install_dir/bin/rotamo.exe"

# Everything new on drive C:, as paths inside it: the installation folder, with the folders above it
# that were not there yet, and the shortcut.
new_files=$(comm -13 "$state/before/files" "$state/installed/files" | sed 's#^\./##')
shortcut=$(unix_path "$SHORTCUT_WINDOWS")
inside=${install_dir#"$DRIVE_C/"}
expected_new=("${shortcut#"$DRIVE_C/"}" "$inside")
while [ "$(dirname "$inside")" != . ]; do
    inside=$(dirname "$inside")
    expected_new+=("$inside")
done
expect_equal "nothing new on drive C: but the installation and one shortcut" "" \
    "$(grep -v '^$' <<<"$new_files" | grep -vxF -f <(printf '%s\n' "${expected_new[@]}") |
        grep -vF "${install_dir#"$DRIVE_C/"}/" || true)"
check "the Start-menu entry is there" test -f "$shortcut"

key=$(registry_key "$REGISTRY_ROOT\\$UNINSTALL_SUBKEY" || true)
check "the game is among the installed programs of $REGISTRY_ROOT" test -n "$key"
check "and not among those of $other_root" test -z "$(registry_key "$other_root\\$UNINSTALL_SUBKEY" || true)"
expect_equal "its name there" "\"DisplayName\"=\"$GAME_NAME\"" "$(registry_line "$key" DisplayName)"
expect_equal "its version" "\"DisplayVersion\"=\"$version\"" "$(registry_line "$key" DisplayVersion)"
expect_equal "its uninstaller" "\"UninstallString\"=\"\\\"${UNINSTALLER_WINDOWS//\\/\\\\}\\\"\"" \
    "$(registry_line "$key" UninstallString)"
expect_equal "its folder" "\"InstallLocation\"=\"${INSTALL_DIR_WINDOWS//\\/\\\\}\"" "$(registry_line "$key" InstallLocation)"
# Every key of the Software trees that is new or changed: the uninstall entry alone, with the list
# of programs above it where that was not there yet.
entry_key="HKEY_$([ "$REGISTRY_ROOT" = HKLM ] && echo LOCAL_MACHINE || echo CURRENT_USER)\\$UNINSTALL_SUBKEY"
expect_equal "no registry key written but the entry" "[$entry_key]" \
    "$(diff "$state/before/registry" "$state/installed/registry" | sed -n 's/^> \(\[.*\]\)$/\1/p' | sort -u |
        grep -vxF "[${entry_key%\\*}]" || true)"

echo "--- files and folders added on drive C:"
sed 's/^/    /' <<<"$new_files"
echo "--- the entry among the installed programs"
sed 's/^/    /' <<<"$key"
finish
