# Sourced by scripts/test-repeat.sh: which cores to run on.

# The first COUNT of the cores this process may run on, as a list for taskset -c: a caller's own
# pinning (taskset -c 4-7 ...) is kept, and only narrowed. Fewer than COUNT allowed: all of them.
first_cores() {
    local count=$1 allowed core
    allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
    local picked=()
    for range in ${allowed//,/ }; do
        for core in $(seq "${range%-*}" "${range#*-}"); do
            ((${#picked[@]} < count)) || break 2
            picked+=("$core")
        done
    done
    (IFS=,; echo "${picked[*]}")
}
