# Sourced by the test scripts: how each suite of tests is configured, built and run.
# A suite is linux (as built for release), sanitize (AddressSanitizer and UndefinedBehaviorSanitizer),
# windows (cross-built, run under wine) or web (built with Emscripten, run in Chromium).
# The caller sets root.
# shellcheck source=scripts/test-environment.sh
source "$root/scripts/test-environment.sh"
jobs=$(nproc)

suite_folder() {
    case $1 in
        linux) echo "$root/build-test" ;;
        sanitize) echo "$root/build-sanitize" ;;
        windows) echo "$root/build-windows" ;;
        web) echo "$root/build-web" ;;
    esac
}

build_suite() {
    local build
    build=$(suite_folder "$1")
    case $1 in
        linux) cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ;;
        # The benchmarks print figures and are built once, for linux; sanitized they would only be slower.
        sanitize) cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DROTAMO_SANITIZE=ON \
            -DROTAMO_BENCH=OFF >/dev/null ;;
        windows) cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ;;
        web) emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null ;;
    esac
    cmake --build "$build" --parallel "$jobs"
}

test_suite() {
    local build parallel=$jobs status=0
    build=$(suite_folder "$1")
    # Each page test drives a browser of its own, which takes several processes.
    [ "$1" = web ] && parallel=$((jobs < 8 ? jobs : 8))
    ctest --test-dir "$build" --output-on-failure --parallel "$parallel" || status=$?
    if [ "$1" = windows ]; then
        # Figures, not a test: the session is started again for them and ended afterwards.
        "$root/tests/win32/run-under-wine.sh" "$build/tests/win32/timer_figures.exe" 3 || true
        "$root/tests/win32/wine-session.sh" stop "$build/wine"
    fi
    return "$status"
}

# The page's tests drive Chromium through puppeteer-core, at the version of the lock file; it never
# downloads a browser.
install_page_driver() {
    (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
}
