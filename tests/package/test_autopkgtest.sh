#!/usr/bin/env bash
# The package as a Debian test machine tests it: autopkgtest, with its null runner (the test bed is
# this system itself), installs it here with what debian/tests asks for and plays the installed
# game (debian/tests/plays-a-spin); then it is purged, and must take every file it brought.
# Skipped (77) unless run as root, and when the game is installed already: that installation is
# somebody's, and is left as it is. Runs beside it on the same machine take turns.
# Usage: test_autopkgtest.sh WORK_DIR
set -euo pipefail
source "$(dirname "$0")/checks.sh"
work=$1
readonly Skipped=77
readonly Packages=(rotamo)

installed() {
    dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing packages on this system takes root"
    exit "$Skipped"
fi
# One at a time on a machine: another test command beside this one would install and purge the
# same package under it. Waited for, up to well within the test's time.
readonly LockWaitSeconds=200
exec 9>/run/lock/rotamo-autopkgtest.lock
if ! flock -w "$LockWaitSeconds" 9; then
    echo "skipped: another run has installed the package on this system for more than $LockWaitSeconds s"
    exit "$Skipped"
fi
for package in "${Packages[@]}"; do
    if installed "$package"; then
        echo "skipped: $package is installed on this system already"
        exit "$Skipped"
    fi
done

rm -rf "$work"
mkdir -p "$work/source"
# The tests read debian/, the end-to-end test's scripts and the shell helpers those share with
# other tests, so they get those alone, not the build's folders beside them.
cp -r "$PACKAGES/source/debian" "$work/source/"
mkdir -p "$work/source/tests"
cp -r "$PACKAGES/source/tests/e2e" "$PACKAGES/source/tests/lib" "$work/source/tests/"
# Other installs on this machine wait for one another rather than fail.
printf 'DPkg::Lock::Timeout "1200";\n' >"$work/apt.conf"
export APT_CONFIG=$work/apt.conf DEBIAN_FRONTEND=noninteractive

purge() {
    apt-get purge -y -q "${Packages[@]}" >"$work/purge.log" 2>&1
}
trap 'for p in "${Packages[@]}"; do installed "$p" && { purge || cat "$work/purge.log"; break; }; done' EXIT

status=0
autopkgtest --output-dir "$work/output" "$(game_package)" "$work/source" -- null \
    >"$work/autopkgtest.log" 2>&1 || status=$?
sed -n '/^plays-a-spin/p; /^autopkgtest \[.*\]: @@@@@@@@@@@@@@@@@@@@ summary/,$p' "$work/autopkgtest.log"
expect_equal "autopkgtest passes the installed game" 0 "$status"
[ "$status" -eq 0 ] || tail -n 60 "$work/autopkgtest.log"

for package in "${Packages[@]}"; do
    check "$package was installed" installed "$package"
done
brought=$(dpkg-query -L "${Packages[@]}" 2>/dev/null | sort -u)
check "the purge succeeds" purge || cat "$work/purge.log"
for package in "${Packages[@]}"; do
    check "$package is gone from dpkg's records" test -z "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -v not-installed || true)"
done
left=$(while IFS= read -r path; do
    # Folders such as /usr/share are everyone's; their own, as /usr/share/doc/rotamo, must go.
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        [[ $path == */rotamo* ]] && echo "$path"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        echo "$path"
    fi
done <<<"$brought")
expect_equal "nothing the package brought is left" "" "$left"

finish
