#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test headless, each suite on what
# reaches players (scripts/suites.sh): the Debian package, built the Debian way with the Linux
# tests in its build, then checked and played installed; the Linux program again under
# AddressSanitizer and UndefinedBehaviorSanitizer; the Windows program as its zip and installer
# carry it, cross-built and tested under wine; the page, in Chromium.
# The suites are built one after another, each with every core, and each suite's tests start as
# soon as its build is done, beside the next build: most of a test's time goes on waiting for an
# X server, wine or the browser, which a compiler can use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" all
unset DISPLAY WAYLAND_DISPLAY
# shellcheck source=scripts/suites.sh
source "$root/scripts/suites.sh"

started=$(date +%s)
elapsed() { echo "$(($(date +%s) - started)) s"; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

install_page_driver >"$logs/page-driver" 2>&1 &
page_driver=$!
page_driver_status=
page_driver_ready() {
    if [ -z "$page_driver_status" ]; then
        page_driver_status=0
        wait "$page_driver" || page_driver_status=$?
        [ "$page_driver_status" -eq 0 ] || cat "$logs/page-driver"
    fi
    return "$page_driver_status"
}
declare -A testing=()
failed=()
# The Windows tests take longest, so they start first; the package's build, which runs the Linux
# tests in it, comes last, beside the tests still running.
for suite in windows web web-debuginfo sanitize linux; do
    echo "Building $suite ($(elapsed))"
    # The builds give way to the tests beside them: a page's game and wine's clocks run in real time,
    # so a starved test only runs longer and spends more, while a build's work is the same. The
    # package's build does not, as the Linux tests run in it.
    priority=10
    [ "$suite" = linux ] && priority=0
    if ! (renice -n "$priority" -p "$BASHPID" >/dev/null && build_suite "$suite") >"$logs/$suite.build" 2>&1; then
        cat "$logs/$suite.build"
        failed+=("$suite (build)")
        continue
    fi
    if [[ $suite == web* ]] && ! page_driver_ready; then
        failed+=("$suite (npm ci)")
        continue
    fi
    echo "Testing $suite ($(elapsed))"
    # Its end is noted as it happens: the report waits until every build is done.
    (
        status=0
        test_suite "$suite" || status=$?
        [ "$suite" = windows ] && windows_timer_figures
        elapsed >"$logs/$suite.end"
        exit "$status"
    ) >"$logs/$suite.test" 2>&1 &
    testing[$!]=$suite
done

while [ ${#testing[@]} -gt 0 ]; do
    status=0
    wait -n -p finished "${!testing[@]}" || status=$?
    suite=${testing[$finished]}
    unset "testing[$finished]"
    echo "== The $suite tests, done at $(cat "$logs/$suite.end")"
    cat "$logs/$suite.test"
    [ "$status" -eq 0 ] || failed+=("$suite")
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Red after $(elapsed): ${failed[*]}" >&2
    exit 1
fi
echo "Every suite green after $(elapsed)"
