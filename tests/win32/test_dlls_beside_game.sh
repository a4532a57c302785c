#!/usr/bin/env bash
# A DLL lying beside the game is never loaded. The game is copied into a folder of its own, as a
# zip unpacked into the downloads folder leaves it, and played once through every window, box and
# chooser it has, to learn which DLLs its process loads. Then a DLL that records its own loading
# is put beside a fresh copy under each of those names and the names of the other DLLs Windows'
# own DLLs load for such a program, and the same session is played again: the game must play it
# through and end with code 0, and no copy may have been loaded.
# Usage: test_dlls_beside_game.sh ROTAMO.exe SESSION.exe LOADER.exe MARKER.dll WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
session=$2
loader=$3
marker=$4
work=$5

# What Windows' own DLLs may load on a program's behalf, beyond what wine's do: the rich edit's
# and the text services', the accessibility and theme ones, printing, shell and the DPI helpers.
readonly WINDOWS_NAMES="comctl32.dll comdlg32.dll cryptbase.dll dwmapi.dll imm32.dll msctf.dll msftedit.dll
msimg32.dll oleacc.dll oleaut32.dll profapi.dll propsys.dll riched20.dll riched32.dll shcore.dll shell32.dll
textinputframework.dll userenv.dll usp10.dll uxtheme.dll version.dll winmm.dll winspool.drv wtsapi32.dll"
# Loaded into every process before the program's own code runs, never from its folder.
readonly ALWAYS_FIRST="ntdll.dll kernel32.dll kernelbase.dll"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

windows_path() {
    local path
    path=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    echo "Z:${path//\//\\}"
}

play() {
    local folder=$1
    "$here/run-under-wine.sh" "$session" "$(windows_path "$folder/rotamo.exe")" "$(windows_path "$folder/modules.txt")"
}

rm -rf "$work"
mkdir -p "$work/learn" "$work/planted/markers" "$work/check/markers"
export ROTAMO_DLL_MARKERS
cp "$game" "$work/learn/rotamo.exe"
echo "--- the session, to learn what the game loads"
play "$work/learn" || fail "the session did not play through with nothing beside the game"

names=$( (sed 's/.*\\//' "$work/learn/modules.txt" | tr -d '\r'; tr ' ' '\n' <<<"$WINDOWS_NAMES") |
    tr 'A-Z' 'a-z' | grep -v '^rotamo\.exe$' | grep -vxF -f <(tr ' ' '\n' <<<"$ALWAYS_FIRST") | sort -u)
echo "names planted: $(echo $names)"

# The marker must record a load in this session at all, or its silence would prove nothing.
cp "$marker" "$work/check/trusted.dll"
ROTAMO_DLL_MARKERS=$(windows_path "$work/check/markers")
"$here/run-under-wine.sh" "$loader" "$(windows_path "$work/check/trusted.dll")" || fail "the marker DLL did not load"
[ -e "$work/check/markers/trusted.dll.loaded" ] || fail "the marker DLL loaded but recorded nothing"

cp "$game" "$work/planted/rotamo.exe"
for name in $names; do
    cp "$marker" "$work/planted/$name"
done
ROTAMO_DLL_MARKERS=$(windows_path "$work/planted/markers")
echo "--- the same session with $(wc -w <<<"$names") DLLs beside the game"
status=0
play "$work/planted" || status=$?
loaded=$(ls "$work/planted/markers")
[ -z "$loaded" ] || fail "the game loaded DLLs from its own folder: $(echo $loaded | sed 's/\.loaded//g')"
((status == 0)) || fail "the session did not play through with the DLLs beside the game (status $status)"
echo "ok: none of the $(wc -w <<<"$names") DLLs beside the game was loaded"
