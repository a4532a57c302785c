#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The zip as a Windows user unpacks it: one folder named after the version holding exactly the
# program and the licence; the program stripped, asking Windows for no more than its user's rights,
# and the licence the project's own.
# Usage: test_zip_contents.sh PACKAGE_DIR EXPECTED_FILES VERSION LICENSE DESCRIBE_PROGRAM_EXE
set -euo pipefail
here=$(dirname "$0")
source "$here/../package/checks.sh"
source "$here/installed_layout.sh"
out=$1
expected_files=$2
version=$3
licence=$4
describer=$5
top="rotamo-$version-win64"
zips=("$out"/*.zip)
zip=${zips[0]}

expect_equal "zip name" "$top.zip" "$(basename "$zip")"
entries=$(cmake -E tar tf "$zip")
expect_equal "every entry lies in $top/" "" "$(grep -v "^$top/" <<<"$entries" || true)"
expect_equal "files in the zip" "$(sort "$expected_files")" \
    "$(grep -v '/$' <<<"$entries" | sed "s#^$top/##" | sort)"

unpacked=$out/zip/$top
check "the program is a 64-bit Windows program" grep -q 'PE32+ executable (GUI) x86-64' \
    <(file --brief "$unpacked/bin/rotamo.exe")
check "the program is stripped" grep -q 'stripped' <(file --brief "$unpacked/bin/rotamo.exe")
described=$(in_wine "$describer" "$(windows_path "$(realpath "$unpacked/bin/rotamo.exe")")" | text_lines || true)
check "the program's manifest asks for its user's own rights" \
    grep -qE '<requestedExecutionLevel level="asInvoker" uiAccess="false"' <<<"$described"
expect_equal "the program's version" "ProductVersion: $version" "$(grep '^ProductVersion: ' <<<"$described")"
check "the licence is the project's" cmp -s "$licence" "$unpacked/LICENSE"

finish
