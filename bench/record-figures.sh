#!/usr/bin/env bash
# Puts one run's figures into bench/README.md in place of that backend's last ones: a table of each
# figure against its target, and the run's whole output beneath it. Never appends: the section
# between the backend's two markers is written anew.
# Usage: bench/record-figures.sh qt|windows|web OUTPUT_FILE DESCRIPTION
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
backend=$1 output=$2 description=$3
readme=$root/bench/README.md
begin="<!-- figures: $backend -->"
end="<!-- end of figures: $backend -->"
if ! grep -qxF "$begin" "$readme" || ! grep -qxF "$end" "$readme"; then
    echo "bench/README.md has no place for the $backend figures ($begin ... $end)" >&2
    exit 1
fi
section=$(mktemp)
trap 'rm -f "$section" "$readme.new"' EXIT

commit=$(git -C "$root" rev-parse --short HEAD)
git -C "$root" diff --quiet HEAD -- . ':!bench/README.md' || commit="$commit with uncommitted changes"
{
    echo "$description, $(date -u +%Y-%m-%d), commit $commit, $(nproc) cores, load average" \
        "$(cut -d' ' -f1-3 /proc/loadavg) as the run ended:"
    echo
    echo "| where | figure | against its target |"
    echo "|---|---|---|"
    # A verdict line says met or MISSED beside its target, a ratio line compares medians, a spread
    # line gives a median over runs; a timer's row ends in met or MISSED. The table a line belongs
    # to is the unindented title above it, the screen the ===== heading above that.
    LC_ALL=C awk '
        function cell(text) { gsub(/\|/, "\\|", text); gsub(/  +/, " ", text); sub(/^ +/, "", text); sub(/ +$/, "", text); return text }
        BEGIN { where = "-" }
        /^=====/ { where = $0; gsub(/^=+ *| *=+$/, "", where); next }
        /^[^ ]/ { title = $0; sub(/[,(:].*/, "", title) }
        # The verdict of the first run alone, where the verdict on the median of all follows.
        /^  target: under/ { next }
        /target/ && /met|MISSED/ || /\(medians/ || / median +[0-9]/ {
            printf "| %s | %s | %s |\n", cell(where), cell(title), cell($0)
            next
        }
        # The rows of a program and its baseline, with the header that names their columns.
        /^ +[A-Za-z]/ && !/[0-9]/ && !/^ +\(/ { columns = $0 }
        /^  (game|bare|plain)[ ,]/ && /[0-9]/ && !/run [0-9]/ {
            # A row that says in words what its figures are needs no header.
            printf "| %s | %s | %s%s |\n", cell(where), cell(title), cell($0), /:/ ? "" : " (" cell(columns) ")"
            next
        }
        /^  Timer[0-9]/ && ($NF == "met" || $NF == "MISSED") {
            key = where SUBSEP title
            if (!(key in timers)) order[n++] = key
            timers[key]++
            if ($NF == "met") met[key]++
        }
        END {
            for (i = 0; i < n; i++) {
                split(order[i], part, SUBSEP)
                printf "| %s | %s | %d of %d timer rows met |\n", cell(part[1]), cell(part[2]), met[order[i]], timers[order[i]]
            }
        }' "$output"
    echo
    echo "<details><summary>The run's whole output</summary>"
    echo
    echo '```'
    cat "$output"
    echo '```'
    echo
    echo "</details>"
} >"$section"

awk -v begin="$begin" -v end="$end" -v section="$section" '
    $0 == begin { print; print ""; while ((getline line < section) > 0) print line; print ""; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping { print }' "$readme" >"$readme.new"
mv "$readme.new" "$readme"
echo "The $backend figures are in bench/README.md now."
