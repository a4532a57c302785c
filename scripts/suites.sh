# Sourced by the test scripts: how each suite of tests is configured, built and run. Each builds
# what it tests as the artifact that reaches players is built:
#   linux          the Debian package, built by scripts/package.sh the Debian way: its build runs
#                  the Linux tests (dh_auto_test), and the packages it made are checked afterwards
#                  (tests/package: lintian, hardening-check, the installed game played by autopkgtest)
#   windows        as scripts/package-windows.sh builds the zip and the installer (Release), with the
#                  tests; cross-built and run under wine
#   web            the page as scripts/serve-web.sh builds it (Release), played in Chromium
# and two more builds of other kinds, for what they find that the first cannot:
#   sanitize       the Linux program under AddressSanitizer and UndefinedBehaviorSanitizer (Debug),
#                  which stop at a bad read, a leak or undefined behaviour that a release build may
#                  survive by chance
#   web-debuginfo  the page alone built as RelWithDebInfo, whose optimiser inlines less than
#                  Release's, played by the page tests, so that the page's waits are seen to work
#                  whatever was inlined
# The caller sets root.
# shellcheck source=scripts/test-environment.sh
source "$root/scripts/test-environment.sh"
# shellcheck source=scripts/release-options.sh
source "$root/scripts/release-options.sh"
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

# Whether a suite has been built in its folder.
suite_built() {
    local build
    build=$(suite_folder "$1")
    case $1 in
        linux) compgen -G "$build/rotamo_*.changes" >/dev/null ;;
        *) [ -f "$build/CMakeCache.txt" ] ;;
    esac
}

# The sanitized build's debug information is line tables alone: enough for a sanitizer's report to
# name file and line, at three quarters of the compiler's time.
line_tables=("-DCMAKE_CXX_FLAGS_DEBUG=-g1")
# The sanitized tests are linked by gold, in a fifth of the default linker's time.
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
        linux)
            "$root/scripts/package.sh" --in "$build"
            return ;;
        # The benchmarks print figures (bench/run.sh); built here, they are compiled on every run.
        sanitize) cmake "${made_by[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DROTAMO_SANITIZE=ON -DROTAMO_BENCH=ON \
            "${line_tables[@]}" "${gold[@]}" >/dev/null ;;
        windows) cmake "${made_by[@]}" -S "$root" -B "$build" "${windows_release[@]}" >/dev/null ;;
        web) emcmake cmake "${made_by[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null ;;
        web-debuginfo)
            emcmake cmake "${made_by[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
            cmake --build "$build" --parallel "$jobs" --target rotamo_page rotamo_test_page
            return ;;
    esac
    cmake --build "$build" --parallel "$jobs"
}

# The Linux tests, run by the package's build: what CTest said of them there.
linux_build_tests() {
    sed -n '/^Test project/,/^Total Test time/p' "$(suite_folder linux)/build.log"
}

# Runs the Linux tests again where the package's build ran them, as its build ran them.
retest_linux_build() {
    (cd "$(suite_folder linux)/source" && DEB_BUILD_OPTIONS="parallel=$jobs" debian/rules override_dh_auto_test)
}

# Usage: test_suite SUITE [CTEST OPTION...]
# For linux: the checks of the packages its build made, after the report of the tests in the build.
test_suite() {
    local suite=$1 build parallel=$jobs status=0 only=()
    shift
    build=$(suite_folder "$suite")
    # Each page test file drives a browser of its own, which takes several processes.
    [[ $suite == web* ]] && parallel=$((jobs < 8 ? jobs : 8))
    # The checked page is the same in both page builds.
    [ "$suite" = web-debuginfo ] && only=(-R '^test_page_' -E '^test_page_waits_checked$')
    if [ "$suite" = linux ]; then
        echo "The Linux tests, in the package's build (dh_auto_test):"
        linux_build_tests
        cmake -S "$root/tests/package" -B "$build/checks" -DROTAMO_PACKAGES="$build" >/dev/null
        build=$build/checks
    fi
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
