#!/usr/bin/env bash
# The packaged program carries Debian's hardening, as hardening-check reads it from the binary (its
# last two lines, stack clash probes and control flow marks, are flags that Debian 12 does not set,
# and the second cannot take: its C library's start files carry no such mark); it is stripped, its compiler's .comment section with the rest, and its debug information is in the
# -dbgsym package, found there by its build ID.
set -euo pipefail
source "$(dirname "$0")/checks.sh"
program=$ROOT/usr/games/rotamo
# What hardening-check must say of each, word for word up to the colon.
readonly Protections=(
    "Position Independent Executable"
    "Stack protected"
    "Fortify Source functions"
    "Read-only relocations"
    "Immediate binding"
)

report=$(hardening-check --verbose "$program" || true)
echo "$report"
for protection in "${Protections[@]}"; do
    check "$protection" grep -qE "^ $protection: yes" <<<"$report"
done

sections=$(readelf --section-headers --wide "$program")
check "the program is stripped of its symbols" grep -q ', stripped' <(file --brief "$program")
check "and of the compiler's .comment section" test -z "$(grep -F ' .comment ' <<<"$sections" || true)"
check "and of its debug information" test -z "$(grep -F ' .debug_' <<<"$sections" || true)"

build_id=$(readelf --notes "$program" | sed -n 's/^ *Build ID: *//p')
check "the program has a build ID" test -n "$build_id"
debug_root=$(mktemp -d)
trap 'rm -rf "$debug_root"' EXIT
dpkg-deb -x "$(debug_package)" "$debug_root"
symbols=$debug_root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
check "the -dbgsym package holds the program's debug information under its build ID" test -f "$symbols"
if [ -f "$symbols" ]; then
    expect_equal "for the same build" "$build_id" "$(readelf --notes "$symbols" | sed -n 's/^ *Build ID: *//p')"
    check "with the program's lines and functions" grep -qF ' .debug_info' <(readelf --section-headers --wide "$symbols")
fi

finish
