#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested, only those missing.
# Usage: install-deps.sh [run|package|test|chroot|windows|web|all]
set -euo pipefail

run_packages=(
    cmake make g++ pkgconf
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-translations-l10n fonts-ipafont-gothic
)
# The Debian package is built by dpkg-buildpackage with debhelper (debian/), whose build runs the
# Linux tests: Build-Depends in debian/control, tests included (dpkg-buildpackage checks them, and
# build-essential besides, which every Debian build takes as given).
# The tests are written with doctest; the end-to-end test drives the real program in an X server of
# its own with a session bus, and the tests of the scripts run on Debian's Python.
package_packages=(build-essential dpkg-dev debhelper file ninja-build doctest-dev
    xvfb xauth xdotool x11-utils imagemagick dbus-daemon python3)
# The package's own checks (tests/package): the launcher entry, the metadata and the manual as a
# desktop reads them, lintian, hardening-check (devscripts), and autopkgtest, which installs the
# package and plays it (debian/tests). The benchmarks (bench/run.sh) take their processes' peak
# memory from GNU time.
# The listening test plays the game through Orca in a session of its own: the accessibility bus,
# speech-dispatcher with eSpeak NG speaking into libao's null driver, a window manager, and a
# Japanese locale built with localedef from the locales package's sources.
test_packages=(desktop-file-utils appstream man-db dbus-x11 lintian devscripts autopkgtest time
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4 at-spi2-core openbox locales libglib2.0-bin
    dconf-gsettings-backend)
# scripts/check-chroot.sh: a fresh Debian 12 in a folder, to install, play and purge the package in.
chroot_packages=(mmdebstrap)
# The Windows program: cross-built with mingw-w64, packaged with NSIS, and run and tested under
# wine in an X server of its own, the end-to-end test driving it as on Linux; its benchmarks
# (bench/run-windows.sh) take peak memory from GNU time and find the wineserver with pgrep.
windows_packages=(
    gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix nsis wine wine64 doctest-dev file ninja-build
    xvfb xauth xdotool x11-utils imagemagick time procps
)

# The page: built with Emscripten, tested in Chromium (driven from node by puppeteer-core, which
# npm installs from tests/web/package-lock.json), with a Japanese font so that the texts render.
# The page's build runs the program once in jsdom to write its window as it starts.
web_packages=(cmake make ninja-build emscripten chromium fonts-ipafont-gothic nodejs node-jsdom doctest-dev python3)
# Where node came from elsewhere, it brought its own npm, which Debian's package would clash with.
if ! command -v npm >/dev/null 2>&1; then
    web_packages+=(npm)
fi

wanted=("${run_packages[@]}")
case "${1:-run}" in
    package) wanted+=("${package_packages[@]}") ;;
    chroot) wanted=("${chroot_packages[@]}") ;;
    test) wanted+=("${package_packages[@]}" "${test_packages[@]}" "${web_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    # Everything every test needs, in one run of apt-get.
    all) wanted+=("${package_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}") ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q </dev/null
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
