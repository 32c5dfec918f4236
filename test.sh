#!/usr/bin/env bash
# Builds Virelon with its tests and benchmarks (installing missing Debian packages first) and
# runs the tests headless. `./test.sh --sanitize` does the same under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-packages.sh

dir=build
options=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRELON_SANITIZE=ON -DVIRELON_BENCH=OFF)
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # The leak scan's walk of glibc's dynamic thread-local storage crashes in some test programs
  # that load Qt's plugins (a fault of the scan: "Tracer caught signal 11"), so it leaves
  # thread-local storage out; what only that storage holds is named in the suppressions.
  # Some tests run the program as an unprivileged user, who may not enter this checkout (a private
  # temporary folder, say): the suppressions are read from a world-readable copy.
  suppressions=$(mktemp /tmp/virelon-lsan.XXXXXX)
  trap 'rm -f "$suppressions"' EXIT
  cp tests/support/lsan.supp "$suppressions"
  chmod 644 "$suppressions"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-use_tls=0:suppressions=$suppressions}"
fi

cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
ninja -C "$dir"
# A test that fails is run once more before it counts as failed: Qt 6.4's PulseAudio engine now
# and then aborts in libpulse's own teardown at exit ("io_events_please_scan == 0") once a test
# has asked for the sound devices, after the test itself has passed. A real fault fails twice.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j2 --timeout 300 --repeat until-pass:2
