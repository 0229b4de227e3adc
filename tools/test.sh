#!/usr/bin/env bash
# Builds everything and runs every test: once as released, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fuzz run from the committed seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh clang libclang-rt-14-dev
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Any sanitizer finding ends the test program with a failure.
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRESULTOR_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The fuzzer writes what it finds into a scratch copy, never into the committed corpus.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRESULTOR_BUILD_APP=OFF -DRESULTOR_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
cmake --build build-fuzz -j"$jobs" --target resultor-fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* fuzz/regressions/* "$corpus"/ 2>/dev/null || cp fuzz/corpus/* "$corpus"/
build-fuzz/bin/resultor-fuzz -max_total_time=60 -max_len=4096 -timeout=25 -rss_limit_mb=2048 \
  -artifact_prefix="$corpus/" "$corpus"
