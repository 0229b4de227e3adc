#!/usr/bin/env bash
# Builds everything and runs every test: once as released, then the Debian package made from that
# build and checked, once more under AddressSanitizer and UndefinedBehaviorSanitizer, then a
# short run of each fuzz target from its committed seeds, and last the Windows programs, built with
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

# One fuzz target for 60 s from its seed corpus and kept inputs: fuzz_target NAME SEEDS KEPT
# OPTIONS... The fuzzer writes what it finds into a scratch copy, never into the committed corpus.
fuzz_target() {
  local name=$1 seeds=$2 kept=$3
  shift 3
  local corpus
  corpus=$(mktemp -d)
  cp "$seeds"/* "$corpus"/
  cp "$kept"/* "$corpus"/ 2>/dev/null || true
  local status=0
  build-fuzz/bin/"$name" -max_total_time=60 -rss_limit_mb=2048 -artifact_prefix="$corpus/" \
    "$@" "$corpus" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "tools/test.sh: $name failed; what it found is in $corpus"
    return "$status"
  fi
  rm -rf "$corpus"
}

fuzz() {
  cmake --preset fuzz
  cmake --build --preset fuzz -j"$jobs"
  fuzz_target resultor-fuzz fuzz/corpus fuzz/regressions -max_len=4096 -timeout=25
  # Inputs up to 64 KB from the start, where an analysis slower than linear shows: with the
  # sanitizers the linear shapes take about 1 s on them, the quadratic ones 8 to 32 s.
  fuzz_target resultor-fuzz-context fuzz/context-corpus fuzz/context-regressions \
    -max_len=65536 -len_control=0 -timeout=5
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
