#!/usr/bin/env bash
# What a desktop reads from the unpacked package: a valid launcher entry whose program and icon
# are there, software-centre metadata that points back at it, and a manual page that renders.
set -euo pipefail
source "$(dirname "$0")/checks.sh"
root=$ROOT
readonly IconSizes=(16 32 48 64 128 256)
# The id is the desktop file's name, which the program announces: a warning, never an error.
# The game has no web home, so the metadata names no screenshot rather than a wrong address.
readonly AcceptedMetadataIssues=(cid-desktopapp-is-not-rdns)

entry=$root/usr/share/applications/rotamo.desktop
metainfo=$root/usr/share/metainfo/rotamo.metainfo.xml
exec=$(desktop_key "$entry" Exec)
icon=$(desktop_key "$entry" Icon)
program=$(basename "$exec")

# appstreamcli's errors and warnings, one tag a line, less the accepted ones.
metadata_issues() {
    appstreamcli validate --no-net --format=yaml "$metainfo" |
        awk '/^- tag:/ { tag = $3 } /^  severity: (error|warning)/ { print tag }' |
        grep -vxF -f <(printf '%s\n' "${AcceptedMetadataIssues[@]}") || true
}

xml_value() {
    sed -n "s:.*<$1>\(.*\)</${1%% *}>.*:\1:p" "$metainfo"
}

check "desktop-file-validate accepts the entry" desktop-file-validate "$entry"
check "Exec is an absolute path ($exec)" test "${exec:0:1}" = /
check "Exec is the packaged program" test -f "$root$exec" -a -x "$root$exec"
check "the entry names a window class for the launcher to match" \
    test -n "$(desktop_key "$entry" StartupWMClass)"

for size in "${IconSizes[@]}"; do
    picture=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    expect_equal "icon '$icon' at ${size}x${size}" "PNG image data, $size x $size" \
        "$(file --brief "$picture" 2>&1 | cut -d, -f1,2)"
done

expect_equal "appstreamcli finds nothing new to fault" "" "$(metadata_issues)"
expect_equal "metadata launches the entry" "$(basename "$entry")" \
    "$(xml_value 'launchable type="desktop-id"')"
expect_equal "metadata names the program" "$program" "$(xml_value binary)"

manual=$root/usr/share/man/man6/$program.6.gz
check "a manual page for $program in section 6" test -f "$manual"
expect_equal "the manual renders without warnings" "" \
    "$(LC_ALL=C.UTF-8 man --warnings --local-file "$manual" 2>&1 >/dev/null)"
check "the manual's NAME is the program" \
    grep -q "^$program - " <(LC_ALL=C.UTF-8 MANWIDTH=80 man --local-file "$manual" 2>/dev/null | sed 's/^ *//')

finish
