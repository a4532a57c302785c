# Sourced by the test scripts: how each suite of tests is configured, built and run.
# A suite is linux (as built for release), sanitize (AddressSanitizer and UndefinedBehaviorSanitizer),
# windows (cross-built, run under wine), web (built with Emscripten, run in Chromium) or
# web-debuginfo: the page alone built as RelWithDebInfo, the project's default build type, whose
# optimiser inlines less than Release's, played by the page tests, so that the page's waits are seen
# to work whatever was inlined.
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
        web-debuginfo) echo "$root/build-web-relwithdebinfo" ;;
    esac
}

# The desktop builds' debug information is line tables alone: enough for a backtrace or a sanitizer's
# report to name file and line, at three quarters of the compiler's time on Linux.
line_tables=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_DEBUG=-g1")
# The Linux tests are linked by gold, in a fifth of the default linker's time.
gold=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=gold -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=gold)

# A new build folder is built by Ninja, which starts each file as soon as what it needs is there
# and takes less of the processor than make; a folder made before keeps its generator.
generator() {
    if [ ! -f "$1/CMakeCache.txt" ]; then
        echo -G
        echo Ninja
    fi
}

build_suite() {
    local build made_by
    build=$(suite_folder "$1")
    mapfile -t made_by < <(generator "$build")
    case $1 in
        linux) cmake "${made_by[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${line_tables[@]}" \
            "${gold[@]}" >/dev/null ;;
        # The benchmarks print figures and are built once, for linux; sanitized they would only be slower.
        sanitize) cmake "${made_by[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DROTAMO_SANITIZE=ON \
            -DROTAMO_BENCH=OFF "${line_tables[@]}" "${gold[@]}" >/dev/null ;;
        windows) cmake "${made_by[@]}" -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo "${line_tables[@]}" >/dev/null ;;
        web) emcmake cmake "${made_by[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null ;;
        web-debuginfo)
            emcmake cmake "${made_by[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
            cmake --build "$build" --parallel "$jobs" --target rotamo_page rotamo_test_page
            return ;;
    esac
    cmake --build "$build" --parallel "$jobs"
}

# Usage: test_suite SUITE [CTEST OPTION...]
test_suite() {
    local suite=$1 build parallel=$jobs status=0 only=()
    shift
    build=$(suite_folder "$suite")
    # Each page test file drives a browser of its own, which takes several processes.
    [[ $suite == web* ]] && parallel=$((jobs < 8 ? jobs : 8))
    # The checked page is the same in both page builds.
    [ "$suite" = web-debuginfo ] && only=(-R '^test_page_' -E '^test_page_waits_checked$')
    ctest --test-dir "$build" --output-on-failure --parallel "$parallel" "${only[@]}" "$@" || status=$?
    [ "$suite" = windows ] && "$root/tests/win32/wine-session.sh" stop "$build/wine"
    return "$status"
}

# Figures, not a test: how exact the Windows program's clocks are under wine.
windows_timer_figures() {
    local build
    build=$(suite_folder windows)
    "$root/tests/win32/run-under-wine.sh" "$build/tests/win32/timer_figures.exe" 3 || true
    "$root/tests/win32/wine-session.sh" stop "$build/wine"
}

# The page's tests drive Chromium through puppeteer-core, at the version of the lock file; it never
# downloads a browser. The page's script is checked by ESLint, at the version of its own lock file.
install_page_driver() {
    (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
    (cd "$root/tests/lint" && npm ci --no-audit --no-fund --loglevel=error)
}
