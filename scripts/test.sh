#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test; the graphical ones run under Xvfb with Mesa's software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test

BUILD="${ZK_BUILD_DIR:-build-test}"
JOBS="$(nproc)"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK_SANITIZE=ON
cmake --build "$BUILD" -j"$JOBS"

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
export ZK_SOURCE_DIR="$PWD"

# Unit tests and the short fuzz runs (built when clang is there) in parallel on a virtual
# display. The graphical tests run one at a time on a display, since windows, focus and the
# pointer are shared by everything on it; without extra arguments they are shared out over a
# few displays of their own, which run side by side. The threads of the software renderer can
# crash the leak scan at exit, so the graphical tests check memory errors but not leaks; the
# unit tests check leaks too. A display is not reset when its last client leaves: a game a test
# starts could otherwise meet the server in its reset and find no display.
status=0
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
    ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" -L "unit|fuzz" "$@" || status=1

export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
if [ $# -gt 0 ]; then
    xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
        ctest --test-dir "$BUILD" --output-on-failure -L gl "$@" || status=1
    exit $status
fi

# Share i of n: every n-th graphical test from the i-th, on a display numbered from 100 + 10 i
# so that displays started together never take the same number.
gl_share() {
    local names
    names="$(ctest --test-dir "$BUILD" -N -L gl | sed -n 's/^ *Test *#[0-9]*: \([^ ]*\).*/\1/p' |
        awk -v i="$1" -v n="$2" 'NR % n == i')"
    [ -n "$names" ] || return 0
    xvfb-run -a -n $((100 + 10 * $1)) -s "-screen 0 1920x1080x24 -noreset" \
        ctest --test-dir "$BUILD" --output-on-failure -L gl \
        -R "^($(printf '%s\n' "$names" | sed 's/\./\\./g' | paste -sd'|'))( |\$)"
}

SHARES=$(( JOBS < 2 ? 1 : (JOBS > 3 ? 3 : JOBS) ))
pids=()
for ((i = 0; i < SHARES; i++)); do
    gl_share "$i" "$SHARES" >"$BUILD/gl-share-$i.log" 2>&1 &
    pids+=($!)
done
for ((i = 0; i < SHARES; i++)); do
    wait "${pids[$i]}" || status=1
    cat "$BUILD/gl-share-$i.log"
done
exit $status
