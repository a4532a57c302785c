# Sourced by the test scripts: what every run of the tests needs in its environment.
# Any sanitizer report fails the run: halt_on_error makes the process exit non-zero.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp"
# Debian's Emscripten runs its JavaScript optimizer with Debian's node modules.
export NODE_PATH=/usr/share/nodejs
# Emscripten on Debian's own Python: the first python3 on a PATH may be another, slower to start.
export EMSDK_PYTHON=/usr/bin/python3
