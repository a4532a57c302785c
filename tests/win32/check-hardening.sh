#!/usr/bin/env bash
# The program carries the protections Windows and the compiler can give it, read back from its PE
# headers (objdump -p) and its symbols: a random base anywhere in the 64-bit space, with the
# relocations that moving it needs; no data run as code; no Remote Desktop shims; the stack guard;
# the checked forms of the C library's buffer functions.
# Usage: check-hardening.sh OBJDUMP NM PROGRAM.exe   (the program as linked, before stripping)
set -euo pipefail
objdump=$1
nm=$2
program=$3
readonly WantedCharacteristics="HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE"
status=0
fault() {
    echo "$1" >&2
    status=1
}

headers=$("$objdump" -p "$program")
# The flag names objdump lists under the DllCharacteristics line, up to the next field.
characteristics=$(sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers" | sed '1d;$d' | tr -s ' \t\n' ' ')
echo "DllCharacteristics:$characteristics"
for flag in $WantedCharacteristics; do
    grep -qw "$flag" <<<"$characteristics" || fault "DllCharacteristics lacks $flag"
done
relocations=$(sed -n 's/^Entry 5 [0-9a-f]* \([0-9a-f]*\) Base Relocation Directory.*/\1/p' <<<"$headers")
echo "base relocations: ${relocations:-none} bytes (hex)"
[ -n "$relocations" ] && [ $((16#$relocations)) -gt 0 ] || fault "no base relocations: the loader cannot move the program"

symbols=$("$nm" "$program")
defined() { grep -qE " [TtBbDd] $1\$" <<<"$symbols"; }
for guard in __stack_chk_guard __stack_chk_fail; do
    defined "$guard" || fault "no stack guard: $guard is missing"
done
checked=$(sed -n 's/.* [Tt] \(__[a-z0-9_]*_chk\)$/\1/p' <<<"$symbols" | { grep -v '^__stack_chk' || true; } | sort -u | tr '\n' ' ')
echo "checked buffer functions: ${checked:-none}"
[ -n "$checked" ] || fault "no checked buffer function (_FORTIFY_SOURCE) is linked in"
exit $status
