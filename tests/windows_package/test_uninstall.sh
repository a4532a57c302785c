#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The uninstaller run silently takes away everything the installer made: the installation folder,
# the Start-menu folder and the registry entries.
# Usage: test_uninstall.sh
set -euo pipefail
here=$(dirname "$0")
source "$here/../package/checks.sh"
source "$here/installed_layout.sh"
install_dir=$(unix_path "$INSTALL_DIR_WINDOWS")
start_menu=$(unix_path "$START_MENU_WINDOWS")
readonly UninstallSeconds=30
readonly PollSeconds=0.2

everything_gone() {
    [ ! -e "$install_dir" ] && [ ! -e "$start_menu" ]
}

# The uninstaller copies itself out of the folder it removes and returns; the copy does the work.
wait_until_gone() {
    local deadline=$((SECONDS + UninstallSeconds))
    until everything_gone; do
        ((SECONDS < deadline)) || return 1
        sleep "$PollSeconds"
    done
}

check "the uninstaller starts silently" in_wine "$UNINSTALLER_WINDOWS" /S
check "the installation and Start-menu folders go within $UninstallSeconds s" wait_until_gone
check "the installation folder is gone" test ! -e "$install_dir"
check "the Start-menu folder is gone" test ! -e "$start_menu"
check "the entry among the installed programs is gone" test -z "$(registry_key "$UNINSTALL_KEY" || true)"
check "the installation folder's key is gone" test -z "$(registry_key "$FOLDER_KEY" || true)"

finish
