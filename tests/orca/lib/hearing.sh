# shellcheck shell=bash
# What Orca sent to be spoken, read from its debug log, one utterance a line: waiting for the
# game's words in order, and counting them. Orca's own words around them (a role, "tab") are
# Orca's, not the game's, so the words are looked for inside each utterance.

readonly HEAR_SECONDS=60
HEARD_UP_TO=0  # the log line of the last utterance heard; the next is looked for after it

# "<log line>:<utterance>" for every utterance after the given log line.
utterances_after() {
    awk -v after="$1" 'NR > after && index($0, "SPEECH OUTPUT: '\''") {
        text = substr($0, index($0, "SPEECH OUTPUT: '\''") + 16)
        sub(/'\'' ?\{.*$/, "", text)
        print NR ":" text
    }' "$ORCA_LOG"
}

# The log line of the first utterance after the cursor that holds the words, if any.
line_saying() {
    utterances_after "$HEARD_UP_TO" | awk -v words="$1" '{
        text = substr($0, index($0, ":") + 1)
        if (index(text, words)) { print substr($0, 1, index($0, ":") - 1); exit }
    }'
}

said_yet() {
    [ -n "$(line_saying "$1")" ]
}

# Waits until Orca has spoken each of the words, in this order, after what was heard last.
hear() {
    local words line
    for words in "$@"; do
        wait_until "$HEAR_SECONDS" said_yet "$words" || fail "Orca never said \"$words\"; it said since:
$(utterances_after "$HEARD_UP_TO" | cut -d: -f2-)"
        line=$(line_saying "$words")
        HEARD_UP_TO=$line
        log "heard: $words"
    done
}

# As hear, for one utterance that matches an extended regular expression.
line_matching() {
    local anchored
    if [[ $1 == ^* ]]; then anchored="^[0-9]+:${1#^}"; else anchored="^[0-9]+:.*$1"; fi
    utterances_after "$HEARD_UP_TO" | grep -E -m 1 -- "$anchored" | cut -d: -f1
}

matched_yet() {
    [ -n "$(line_matching "$1")" ]
}

hear_matching() {
    wait_until "$HEAR_SECONDS" matched_yet "$1" || fail "Orca never said anything like \"$1\"; it said since:
$(utterances_after "$HEARD_UP_TO" | cut -d: -f2-)"
    HEARD_UP_TO=$(line_matching "$1")
    log "heard: $1"
}

# As hear_matching, for utterances that may come in either order: Orca tells a box's first button
# and the box's title and prompt the one before the other, as it finds the page when it gets to
# the move of the focus.
all_matched_yet() {
    local pattern
    for pattern in "$@"; do
        matched_yet "$pattern" || return 1
    done
}

hear_in_any_order() {
    local pattern line last=$HEARD_UP_TO
    wait_until "$HEAR_SECONDS" all_matched_yet "$@" || fail "Orca never said all of: $*; it said since:
$(utterances_after "$HEARD_UP_TO" | cut -d: -f2-)"
    for pattern in "$@"; do
        line=$(line_matching "$pattern")
        ((line > last)) && last=$line
        log "heard: $pattern"
    done
    HEARD_UP_TO=$last
}

# Keys as the player presses them, each after Orca has said what the last one did.
press() {
    xdotool key --clearmodifiers "$@"
}

# Fails if any utterance between the two log lines holds the words.
not_said_between() {
    local from=$1 to=$2 words=$3 found
    found=$(utterances_after "$from" | awk -F: -v to="$to" -v words="$words" '$1 <= to && index($0, words)')
    [ -z "$found" ] || fail "Orca said \"$words\" where it should not have: $found"
}

# Orca's echo of a key ("tab ", "space ") is its own word for the key, with a space after it.
readonly KEY_ECHO='^[a-zA-Z0-9_+ ]+ $'

# The log line of the first key echo after the given log line.
next_key_echo() {
    utterances_after "$1" | awk -F: -v echo="$KEY_ECHO" '$2 ~ echo { print $1; exit }'
}

# The utterances between two log lines that are not Orca's echo of a key, one a line.
spoken_between() {
    utterances_after "$1" | awk -F: -v to="$2" '$1 <= to' | cut -d: -f2- | grep -v -E "$KEY_ECHO" || true
}

# How many utterances of the whole log hold the words.
times_said() {
    utterances_after 0 | cut -d: -f2- | grep -c -F -- "$1" || true
}

expect_said_times() {
    local count
    count=$(times_said "$2")
    [ "$count" -eq "$1" ] || fail "Orca said \"$2\" $count times, not $1"
}
