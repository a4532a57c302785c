# shellcheck shell=bash
# Whether a Windows program carries an icon file's pictures among its resources: a program keeps
# each picture of its icon byte for byte as the .ico file holds it.

# A little-endian unsigned number of BYTES bytes at OFFSET in FILE.
number_at() {
    od -An -tu"$3" -j"$2" -N"$3" "$1" | tr -d ' '
}

# Bytes from standard input as one line of hex digits, two a byte.
hex_digits() {
    od -An -v -tx1 | tr -d ' \n'
}

# carries_icon PROGRAM ICO: every picture the .ico lists is found in the program at a whole byte.
readonly ICON_DIRECTORY_SIZE=6
readonly ICON_ENTRY_SIZE=16
carries_icon() {
    local program=$1 icon=$2 count i entry size offset picture program_hex found
    count=$(number_at "$icon" 4 2)
    ((count > 0)) || return 1
    program_hex=$(hex_digits <"$program")
    for ((i = 0; i < count; ++i)); do
        entry=$((ICON_DIRECTORY_SIZE + ICON_ENTRY_SIZE * i))
        size=$(number_at "$icon" $((entry + 8)) 4)
        offset=$(number_at "$icon" $((entry + 12)) 4)
        picture=$(tail -c +$((offset + 1)) "$icon" | head -c "$size" | hex_digits)
        found=$(grep -obF "$picture" <<<"$program_hex" | cut -d: -f1 | awk '$1 % 2 == 0' | head -n 1)
        [ -n "$found" ] || return 1
    done
}
