#!/usr/bin/env bash
# `cmake --install` to any prefix, staged or not, leaves a launcher entry that starts the program
# where it was installed; installs to different places run side by side.
# Usage: test_install_prefix.sh BUILD_DIR WORK_DIR
set -euo pipefail
source "$(dirname "$0")/../package/checks.sh"
build=$1
work=$2

# prefix | DESTDIR | where the entry must say the program is
cases=(
    "$work/opt/rotamo||$work/opt/rotamo/games/rotamo"
    "/usr|$work/stage|/usr/games/rotamo"
    "$work/home/.local/||$work/home/.local/games/rotamo"
)

# More plain prefixes, all installed at once: with one generated entry shared between installs,
# a dozen side by side nearly always hand some prefix another's Exec.
readonly SideBySide=9
for n in $(seq "$SideBySide"); do
    cases+=("$work/side/$n||$work/side/$n/games/rotamo")
done

rm -rf "$work"
mkdir -p "$work"
pids=()
for i in "${!cases[@]}"; do
    IFS='|' read -r prefix destdir _ <<<"${cases[$i]}"
    DESTDIR=$destdir cmake --install "$build" --prefix "$prefix" >"$work/install-$i.log" 2>&1 &
    pids+=($!)
done
for i in "${!cases[@]}"; do
    if wait "${pids[$i]}"; then
        pass "install $i finishes"
    else
        fail "install $i finishes"
        cat "$work/install-$i.log"
    fi
done

for i in "${!cases[@]}"; do
    IFS='|' read -r prefix destdir program <<<"${cases[$i]}"
    entry=$destdir${prefix%/}/share/applications/rotamo.desktop
    expect_equal "Exec after installing to '$prefix' (DESTDIR '$destdir')" "$program" \
        "$(desktop_key "$entry" Exec 2>&1)"
    check "the program is at $destdir$program" test -x "$destdir$program"
done

finish
