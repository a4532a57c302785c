#!/usr/bin/env bash
# Builds the Debian package from a build folder, as `cpack` there would, and unpacks it beside.
# Usage: make_package.sh CPACK_CONFIG OUT_DIR   (leaves OUT_DIR/*.deb and OUT_DIR/root/)
set -euo pipefail
config=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$config" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one package in $out, found: ${debs[*]}"
    exit 1
fi
dpkg-deb -x "${debs[0]}" "$out/root"
echo "built $(basename "${debs[0]}")"
