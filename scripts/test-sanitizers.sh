#!/usr/bin/env bash
# Builds and runs every test under AddressSanitizer + UndefinedBehaviorSanitizer with leak checks
# on (build-asan/), then the threaded suites under ThreadSanitizer (build-tsan/). Any report stops
# the test that made it. PRINTER_JOBS: parallel jobs (every core).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
jobs=${PRINTER_JOBS:-$(nproc)}

# Full stacks at every allocation, so the suppressions (Qt's plug-ins only) match reliably.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=0
export LSAN_OPTIONS=suppressions=$here/scripts/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
BUILD_DIR=$here/build-asan "$here/scripts/build.sh" -DPRINTER_SANITIZE=address,undefined
(cd "$here/build-asan" && QT_QPA_PLATFORM=offscreen ctest -j "$jobs" --output-on-failure --timeout 600)

# The zone glibc would take anyway, named: then mktime leaves glibc's time-zone note alone, whose
# lock the detector cannot see (scripts/sanitizers/tsan.supp).
export TZ=${TZ:-:/etc/localtime}
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$here/scripts/sanitizers/tsan.supp
cmake -S "$here" -B "$here/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPRINTER_SANITIZE=thread >/dev/null
cmake --build "$here/build-tsan" -j "$jobs" --target threaded_tests
(cd "$here/build-tsan" && QT_QPA_PLATFORM=offscreen ctest -j "$jobs" -L threaded --output-on-failure --timeout 600)
