# shellcheck shell=bash
# Comparisons that end the test with a message saying what was seen.

expect_equal() {
    [ "$1" = "$2" ] || fail "$3: got $1, expected $2"
}

expect_differ() {
    [ "$1" != "$2" ] || fail "$3: both are $1"
}
