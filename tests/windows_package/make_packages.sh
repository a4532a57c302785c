#!/usr/bin/env bash
# Builds the zip and the installer from a Windows build folder, as `cpack` there would, and unpacks
# the zip beside them. Usage: make_packages.sh CPACK_CONFIG OUT_DIR
# (leaves OUT_DIR/*.zip, OUT_DIR/*.exe and OUT_DIR/zip/)
set -euo pipefail
config=$1
out=$2

one_file() {
    local found=("$out"/*."$1")
    if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
        echo "expected one .$1 in $out, found: ${found[*]}"
        exit 1
    fi
    echo "${found[0]}"
}

# Both generators strip the program on their own; one timestamp for both makes the two copies the same.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date +%s)}
export SOURCE_DATE_EPOCH

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$config" -G "ZIP;NSIS" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
zip=$(one_file zip)
installer=$(one_file exe)
mkdir "$out/zip"
(cd "$out/zip" && cmake -E tar xf "$zip")
echo "built $(basename "$zip") and $(basename "$installer")"
