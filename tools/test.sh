#!/usr/bin/env bash
# Builds everything and runs every test: once as released, then the Debian package made from that
# build and checked, once more under AddressSanitizer and UndefinedBehaviorSanitizer, then a
# short fuzz run from the committed seed corpus, and last the Windows programs, built with
# MinGW-w64, with their tests under Wine (the dialog's on a private Xvfb display with openbox)
# and their packages. Each stage says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --windows clang libclang-rt-14-dev dpkg-dev lintian
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Any sanitizer finding ends the test program, or the fuzz run, with a failure.
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Every C++ file is laid out by the project's .clang-format; a file that is not fails the run.
check_format() {
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

timed() {
  local start=$SECONDS
  "$@"
  echo "tools/test.sh: $* took $((SECONDS - start)) s"
}

build_and_test() {
  cmake --preset "$1"
  cmake --build --preset "$1" -j"$jobs"
  ctest --preset "$1" -j"$jobs"
}

fuzz() {
  cmake --preset fuzz
  cmake --build --preset fuzz -j"$jobs"
  # The fuzzer writes what it finds into a scratch copy, never into the committed corpus.
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
  cp fuzz/corpus/* fuzz/regressions/* "$corpus"/ 2>/dev/null || cp fuzz/corpus/* "$corpus"/
  build-fuzz/bin/resultor-fuzz -max_total_time=60 -max_len=4096 -timeout=25 -rss_limit_mb=2048 \
    -artifact_prefix="$corpus/" "$corpus"
}

windows() {
  # The installed resultor-report.exe is held to the Linux program's report.
  cmake --preset windows -DRESULTOR_REFERENCE_REPORT="$PWD/build/bin/resultor-report"
  cmake --build --preset windows -j"$jobs"
  local wine
  wine=$(sed -n 's/^MINGW_WINE:FILEPATH=//p' build-windows/CMakeCache.txt)
  # One display with a window manager for every dialog test of the stage.
  cmake/wine-desktop.sh "$PWD/build-windows/wine-prefix" "$wine" ctest --preset windows -j"$jobs"
  # The Windows command gives the Linux command's report, byte for byte.
  cmp <(build/bin/resultor-report data/sample.txt) \
      <(cmake/wine-run.sh "$PWD/build-windows/wine-prefix" "$wine" \
          build-windows/bin/resultor-report.exe data/sample.txt)
  echo "resultor-report.exe under Wine: the same report of data/sample.txt as on Linux"
}

timed check_format
timed build_and_test release
timed tools/package.sh
timed build_and_test asan
timed fuzz
timed windows
