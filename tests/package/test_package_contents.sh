#!/usr/bin/env bash
# The package as dpkg sees it: its name and version, exactly the files it should hold with the
# right owners and modes, dependencies that cover every library the program loads, and nothing
# that lintian calls an error or a warning.
# Usage: test_package_contents.sh PACKAGE_DIR EXPECTED_FILES VERSION
set -euo pipefail
source "$(dirname "$0")/checks.sh"
out=$1
expected_files=$2
version=$3
deb=$(package_in "$out")
program=$out/root/usr/games/rotamo
readonly DebianRevision=1
readonly DirectoryEntry='drwxr-xr-x root/root'

field() { dpkg-deb --field "$deb" "$1"; }

# Every tar entry as "mode owner path".
entries() { dpkg-deb --contents "$deb" | awk '{print $1, $2, $6}'; }

# The package names a Depends field allows, versions and alternatives taken apart.
depends_names() {
    field Depends | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g' -e '/^$/d'
}

# The Debian package that ships the file the dynamic loader picks for a library, tried under
# both spellings of a merged /usr.
owner_of() {
    local path alias
    path=$(ldd "$program" | awk -v lib="$1" '$1 == lib { print $3 }')
    [ -n "$path" ] || return 1
    case $path in
        /usr/*) alias=${path#/usr} ;;
        *) alias=/usr$path ;;
    esac
    dpkg-query --search "$path" "$alias" 2>/dev/null | head -n 1 | cut -d: -f1
}

needed_libraries() {
    readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}

expect_equal "package name" rotamo "$(field Package)"
expect_equal "version" "$version-$DebianRevision" "$(field Version)"
expect_equal "architecture" "$(dpkg --print-architecture)" "$(field Architecture)"
expect_equal "section" games "$(field Section)"

expect_equal "files, owners and modes" "$(sort "$expected_files")" \
    "$(entries | grep -v '^d' | sort)"
expect_equal "directories owned by root and world-readable" "" \
    "$(entries | grep '^d' | grep -v "^$DirectoryEntry " || true)"

check "the program is stripped" grep -q ', stripped' <(file --brief "$program")

libraries=$(needed_libraries)
check "the program needs shared libraries" test -n "$libraries"
allowed=$(depends_names)
for library in $libraries; do
    owner=$(owner_of "$library" || true)
    check "$library comes from a package in Depends (${owner:-unowned})" \
        grep -qxF "${owner:-?}" <<<"$allowed"
done

check "dependencies resolve on this system" \
    apt-get install --simulate --quiet --quiet "$(realpath "$deb")"

# Debian's own checker: errors and warnings are faults a Debian user would meet; its notes are not.
# The package is not uploaded to Debian, so it has no bug that asked for it to close.
expect_equal "lintian reports no error or warning" "" \
    "$(lintian --fail-on none --suppress-tags initial-upload-closes-no-bugs "$deb" 2>/dev/null |
        grep -E '^[EW]: ' || true)"

finish
