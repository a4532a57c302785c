#!/usr/bin/env bash
# The package as dpkg sees it: its name, its version (the one the sources and their changelog
# give), exactly the files it should hold with the right owners and modes, dependencies that cover
# every library the program loads and a Japanese font for its captions.
# Usage: test_package_contents.sh EXPECTED_FILES PROJECT_VERSION
set -euo pipefail
source "$(dirname "$0")/checks.sh"
expected_files=$1
project_version=$2
deb=$(game_package)
program=$ROOT/usr/games/rotamo
readonly DirectoryEntry='drwxr-xr-x root/root'
# Every caption is Japanese: any one of these fonts shows them.
readonly JapaneseFonts=(fonts-ipafont-gothic fonts-noto-cjk)

field() { dpkg-deb --field "$deb" "$1"; }

# Every tar entry as "mode owner path".
entries() { dpkg-deb --contents "$deb" | awk '{print $1, $2, $6}'; }

# The package names a Depends field allows, one a line, versions and alternatives taken apart.
depends_names() {
    field Depends | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g' -e '/^$/d'
}

# The groups of alternatives of the Depends field, one a line, each as its names without versions.
depends_groups() {
    field Depends | tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/[[:space:]]//g' -e '/^$/d'
}

# A group satisfied by a Japanese font alone: every alternative in it is one.
font_group() {
    local group name
    while read -r group; do
        for name in ${group//|/ }; do
            printf '%s\n' "${JapaneseFonts[@]}" | grep -qxF "$name" || continue 2
        done
        echo "$group"
    done < <(depends_groups)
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
expect_equal "version: the sources' own" "$project_version" "$(field Version)"
expect_equal "version: the changelog's" "$(dpkg-parsechangelog -l "$PACKAGES/source/debian/changelog" -S Version)" \
    "$(field Version)"
expect_equal "architecture" "$(dpkg --print-architecture)" "$(field Architecture)"
expect_equal "section" games "$(field Section)"

expect_equal "files, owners and modes" "$(sort "$expected_files")" \
    "$(entries | grep -v '^d' | sort)"
expect_equal "directories owned by root and world-readable" "" \
    "$(entries | grep '^d' | grep -v "^$DirectoryEntry " || true)"

libraries=$(needed_libraries)
check "the program needs shared libraries" test -n "$libraries"
allowed=$(depends_names)
for library in $libraries; do
    owner=$(owner_of "$library" || true)
    check "$library comes from a package in Depends (${owner:-unowned})" \
        grep -qxF "${owner:-?}" <<<"$allowed"
done
check "Depends asks for a Japanese font (${JapaneseFonts[*]})" test -n "$(font_group)"
check "Depends asks for Qt's platform plugins, without which no window opens" grep -qxF qt6-qpa-plugins <<<"$allowed"

check "dependencies resolve on this system" \
    apt-get install --simulate --quiet --quiet "$(realpath "$deb")"

finish
