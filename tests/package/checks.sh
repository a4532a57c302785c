# Shared by the package tests: named checks, counted, and a closing tally that sets the exit status.
passed=0
failed=0

pass() { passed=$((passed + 1)); echo "PASS: $1"; }
fail() { failed=$((failed + 1)); echo "FAIL: $1"; }

# check WHAT COMMAND...: the command's success is the check's.
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
    if [ "$2" = "$3" ]; then
        pass "$1"
    else
        fail "$1"
        printf '  expected: %s\n  actual:   %s\n' "$2" "$3"
    fi
}

# The packages that scripts/package.sh left in PACKAGES: the game's, its debug symbols', and the
# record of the build that lists both.
one_of() {
    local found=("$PACKAGES"/$1)
    [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || { echo "not one $1 in $PACKAGES: ${found[*]}" >&2; exit 1; }
    echo "${found[0]}"
}
game_package() { one_of 'rotamo_*.deb'; }
debug_package() { one_of 'rotamo-dbgsym_*.deb'; }
build_changes() { one_of 'rotamo_*.changes'; }

# KEY's value in a launcher entry.
desktop_key() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
