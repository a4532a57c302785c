#!/usr/bin/env bash
# Sets up what is missing and builds the game's Debian packages the Debian way, with
# dpkg-buildpackage and debian/: Debian's compiler flags and hardening, the project's Linux tests
# run headless as part of the build, and the program's debug information split off into a -dbgsym
# package. The packages go to out/: install the game with  sudo apt install ./out/rotamo_*.deb
# Usage: package.sh [--in FOLDER]
#   --in  builds in FOLDER and leaves the packages there, out/ untouched (the test command's way)
# dpkg-buildpackage writes its packages beside the folder it builds in, so it builds in a copy of
# the sources: FOLDER/source, with the packages, the build's log (build.log) and its record of the
# build beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-package
deliver=true
if [ "${1:-}" = --in ]; then
    [ -n "${2:-}" ] || { echo "usage: $0 [--in FOLDER]" >&2; exit 2; }
    build=$2
    deliver=false
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--in FOLDER]" >&2
    exit 2
fi
"$root/scripts/install-deps.sh" package

# The same commit gives the same package: every time in it is the last commit's, and the modes of
# the package's own members do not follow the builder's umask.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
umask 022

# The sources as they are in the working tree: the files git knows and those it would take, not
# the build folders it ignores. Outside a git checkout, everything but those folders.
copy_sources() {
    local into=$1
    rm -rf "$into"
    mkdir -p "$into"
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files -z --cached --others --exclude-standard |
            (cd "$root" && while IFS= read -r -d '' path; do [ -e "$path" ] && printf '%s\0' "$path"; done) |
            tar -C "$root" --null -T - -cf - | tar -C "$into" -xf -
    else
        tar -C "$root" --exclude='./build*' --exclude=./out -cf - . | tar -C "$into" -xf -
    fi
}

mkdir -p "$build"
build=$(cd "$build" && pwd)
rm -f "$build"/*.deb "$build"/*.changes "$build"/*.buildinfo
copy_sources "$build/source"
unset DISPLAY WAYLAND_DISPLAY
status=0
(cd "$build/source" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$build/build.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 150 "$build/build.log"
    echo "dpkg-buildpackage failed; its whole log: $build/build.log" >&2
    exit "$status"
fi
if $deliver; then
    mkdir -p "$root/out"
    rm -f "$root"/out/rotamo_*.deb "$root"/out/rotamo-dbgsym_*.deb
    cp "$build"/*.deb "$root/out/"
    ls "$root"/out/rotamo*.deb
else
    ls "$build"/*.deb
fi
