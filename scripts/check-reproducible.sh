#!/usr/bin/env bash
# Builds the last commit twice, from two fresh clones in folders of different lengths, one after
# the other with a different time zone, umask and locale, and requires the same bytes both times:
# the Debian packages, rotamo.exe, the Windows zip and installer, the page's folder and rotamo.html.
# Where two outputs differ it says which, and shows how with diffoscope when that is installed.
# Usage: check-reproducible.sh [--keep] [deb|windows|web]...   (all three by default)
# Only what is committed is built; --keep leaves the clones for a look afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
keep=0
kinds=()
for argument in "$@"; do
    case "$argument" in
        --keep) keep=1 ;;
        deb | windows | web) kinds+=("$argument") ;;
        *) echo "usage: $0 [--keep] [deb|windows|web]..." >&2; exit 2 ;;
    esac
done
[ ${#kinds[@]} -gt 0 ] || kinds=(deb windows web)

started=$(date +%s)
commit=$(git -C "$root" rev-parse HEAD)
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "Note: uncommitted changes are not built; checking $commit as committed."
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/repro-check.XXXXXX")
finish() {
    if [ "$keep" = 1 ]; then
        echo "The clones and the differences are kept in $work"
    else
        rm -rf "$work"
    fi
}
trap finish EXIT

# The second clone's path is longer, so that a path left in an output also moves what follows it.
first=$work/a
second=$work/second-clone/in-a-longer-folder
mkdir -p "$(dirname "$second")"
for clone in "$first" "$second"; do
    git clone --quiet --no-checkout "$root" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
done

build_page() {
    local clone=$1
    "$clone/scripts/install-deps.sh" web
    export NODE_PATH=/usr/share/nodejs
    export EMSDK_PYTHON=/usr/bin/python3
    emcmake cmake -S "$clone" -B "$clone/build-web" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$clone/build-web" --parallel "$(nproc)" --target rotamo_page
}

# Each build in a subshell of its own, so that its settings stay with it.
build() {
    local clone=$1 zone=$2 mask=$3 locale=$4 kind log
    for kind in "${kinds[@]}"; do
        log=$clone.$kind.log
        echo "Building $kind in $clone (TZ=$zone, umask $mask, LC_ALL=$locale)"
        if ! (
            export TZ=$zone LC_ALL=$locale
            umask "$mask"
            case $kind in
                deb) "$clone/scripts/package.sh" ;;
                windows) "$clone/scripts/package-windows.sh" ;;
                web) build_page "$clone" ;;
            esac
        ) >"$log" 2>&1; then
            tail -n 40 "$log"
            echo "The $kind build failed; its log: $log" >&2
            keep=1
            exit 1
        fi
    done
}
build "$first" UTC 022 C.UTF-8
# At least a second apart, so that a time of building cannot come out the same by chance.
sleep 2
build "$second" Asia/Tokyo 002 C

# The outputs, relative to a clone: every file of the page's folder, by name.
outputs=()
for kind in "${kinds[@]}"; do
    case $kind in
        deb)
            version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
            outputs+=(out/rotamo_"$version"_amd64.deb out/rotamo-dbgsym_"$version"_amd64.deb) ;;
        windows)
            version=$(sed -n 's/^project(rotamo VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
            outputs+=(build-package-windows/rotamo.exe out/rotamo-"$version"-win64.zip out/rotamo-"$version"-win64.exe) ;;
        web)
            outputs+=(build-web/rotamo.html)
            # The two folders must hold the same names, too.
            if ! diff <(cd "$first/build-web/web" && find . | LC_ALL=C sort) \
                      <(cd "$second/build-web/web" && find . | LC_ALL=C sort); then
                echo "DIFFERENT: the files in build-web/web/"
                keep=1
                failed=1
            fi
            while IFS= read -r name; do
                outputs+=("build-web/web/${name#./}")
            done < <(cd "$first/build-web/web" && find . -type f | LC_ALL=C sort) ;;
    esac
done

failed=${failed:-0}
for output in "${outputs[@]}"; do
    if [ ! -f "$first/$output" ] || [ ! -f "$second/$output" ]; then
        echo "MISSING:   $output"
        failed=1
        keep=1
    elif cmp -s "$first/$output" "$second/$output"; then
        echo "identical: $output"
    else
        echo "DIFFERENT: $output"
        failed=1
        keep=1
        if command -v diffoscope >/dev/null; then
            report=$work/$(echo "$output" | tr / _).diffoscope.txt
            diffoscope --text "$report" --max-text-report-size 400000 \
                "$first/$output" "$second/$output" >/dev/null 2>&1 || true
            head -n 60 "$report" | sed 's/^/    /'
            echo "    (all of it: $report)"
        fi
    fi
done
if ! command -v diffoscope >/dev/null && [ "$failed" = 1 ]; then
    echo "(install diffoscope-minimal to see how they differ)"
fi
echo "Two builds of ${commit:0:12} compared in $(($(date +%s) - started)) s"
exit "$failed"
