#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The uninstaller, run silently, leaves the prefix as test_install.sh found it before installing:
# the same files and folders on drive C:, but for its own copy that Windows is to delete at its next
# start, and the same keys and values in the Software trees.
# Usage: test_uninstall.sh WAY
set -euo pipefail
here=$(dirname "$0")
source "$here/../package/checks.sh"
source "$here/installed_layout.sh"
layout_for "$1"
state=$WORK/$1
readonly UninstallSeconds=30
readonly PollSeconds=0.2

# The uninstaller starts its copy and returns; the copy does the work and then ends.
wait_for_uninstaller() {
    local deadline=$((SECONDS + UninstallSeconds))
    while uninstaller_copy_running; do
        ((SECONDS < deadline)) || return 1
        sleep "$PollSeconds"
    done
}

[ -f "$state/before/files" ] || { fail "no record of the prefix before installing ($state)"; finish; }
check "the uninstaller starts silently" in_wine "$UNINSTALLER_WINDOWS" /S
check "the uninstaller has ended within $UninstallSeconds s" wait_for_uninstaller
prefix_state "$state/uninstalled"
left=$(comm -13 "$state/before/files" "$state/uninstalled/files" | sed 's#^\./##')
gone=$(comm -23 "$state/before/files" "$state/uninstalled/files" | sed 's#^\./##')
# The uninstaller's own copy, in the user's temporary folder, is Windows' to delete at its next start.
pending=$(pending_deletions)
expect_equal "nothing left on drive C: but what Windows deletes at its next start" "" \
    "$(grep -v '^$' <<<"$left" | grep -vxF -f <(echo "$pending") || true)"
expect_equal "nothing on drive C: taken away that was there before" "" "$gone"
expect_equal "the Software trees as before installing" "" \
    "$(diff "$state/before/registry" "$state/uninstalled/registry" || true)"

echo "--- left for Windows to delete at its next start"
sed 's/^/    /' <<<"$left"
finish
