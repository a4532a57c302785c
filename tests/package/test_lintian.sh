#!/usr/bin/env bash
# Debian's own checker on everything the build made (the packages and the record of the build,
# through its .changes file), at every level it has: errors, warnings, information, pedantic and
# experimental tags. Nothing may be reported.
set -euo pipefail
source "$(dirname "$0")/checks.sh"
changes=$(build_changes)

# lintian says on its error stream that it would rather not run as root; its tags come on the other.
report=$(lintian --pedantic --display-info --display-experimental --fail-on none "$changes" 2>/dev/null)
echo "lintian --pedantic -I -E $(basename "$changes"):"
echo "${report:-(nothing)}"
expect_equal "lintian reports nothing" "" "$report"

finish
