#!/usr/bin/env bash
# The program needs nothing but the system's own DLLs: every DLL it imports must be one that
# Windows itself ships, and the ones it seldom needs are loaded when first needed, not at start-up.
# The forms layer loads a DLL one way only, from the system folder (LoadLibraryExW with its flag):
# no plain LoadLibrary, which would search the program's folder where the system allows it.
# Prints the imports and the stripped size.
# Usage: check-imports.sh OBJDUMP STRIP PROGRAM.exe FORMS_LAYER_LIBRARY
set -euo pipefail
objdump=$1
strip=$2
program=$3
layer=$4
system_dlls="advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleacc oleaut32 shcore user32 uxtheme windowscodecs"
# The colour chooser's and the screen reader's, COM with them, are loaded when first needed (comdlg32
# alone brings in the printing system); the system's picture decoder is not used: the program
# decodes its own GIFs.
loaded_on_demand="comdlg32 ole32 oleacc oleaut32 windowscodecs"

imports=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sed 's/\.dll$//' | sort -u)
echo "imports: $(echo $imports)"
status=0
for dll in $imports; do
    if ! grep -qw "$dll" <<<"$system_dlls"; then
        echo "not a system DLL: $dll.dll" >&2
        status=1
    fi
    if grep -qw "$dll" <<<"$loaded_on_demand"; then
        echo "imported at start-up, but needed only now and then or never: $dll.dll" >&2
        status=1
    fi
done
loaders=$("$objdump" -t "$layer" | sed -n 's/.* __imp_\(LoadLibrary[A-Za-z]*\)$/\1/p' | sort -u)
echo "the forms layer loads DLLs with: $(echo $loaders)"
for loader in $loaders; do
    if [ "$loader" != LoadLibraryExW ]; then
        echo "the forms layer calls $loader, which searches more than the system folder" >&2
        status=1
    fi
done
stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
"$strip" -o "$stripped" "$program"
echo "stripped size: $(stat -c %s "$stripped") bytes"
exit $status
