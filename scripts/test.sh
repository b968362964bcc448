#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test; the graphical ones run under Xvfb with Mesa's software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

BUILD="${ZK_BUILD_DIR:-build-test}"
JOBS="$(nproc)"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK_SANITIZE=ON
cmake --build "$BUILD" -j"$JOBS"

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
export ZK_SOURCE_DIR="$PWD"

# Unit tests and the short fuzz runs (built when clang is there) in parallel; the graphical
# ones one at a time, since windows, focus and the pointer are shared by everything on one
# display. All run on the virtual display.
export ZK_BUILD="$BUILD" ZK_JOBS="$JOBS"
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  status=0
  ctest --test-dir "$ZK_BUILD" --output-on-failure -j"$ZK_JOBS" -L "unit|fuzz" "$@" || status=1
  # The threads of the software renderer can crash the leak scan at exit, so the
  # graphical tests check memory errors but not leaks; the unit tests check leaks too.
  ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
    ctest --test-dir "$ZK_BUILD" --output-on-failure -L gl "$@" || status=1
  exit $status' run-tests "$@"
