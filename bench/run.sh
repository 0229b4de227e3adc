#!/usr/bin/env bash
# Builds the benchmark tools, writes generated documents of 1, 16 and 128 MB and times, on each,
# resultor-report end to end, the statement search alone, grep -oP with the statement pattern
# and cat (the floor). Prints medians of RUNS runs (default 5, after one warm-up) as MB/s, the ratio of
# resultor-report to grep, and resultor-report's peak resident memory against the document.
# Usage: bench/run.sh [SIZE_MB...]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-5}
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1 16 128)
build=build-perf
pattern='[^\.,;\r\n]+\d+\s*[-]\s*\d+[^\.,;\r\n]+'

tools/install-deps.sh time hyperfine
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRESULTOR_BUILD_APP=OFF > /dev/null
cmake --build "$build" -j2 --target resultor-report resultor-generate resultor-search-timing > /dev/null
bin=$build/bin
work=$build/bench
mkdir -p "$work"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Median seconds of RUNS runs of one command line (no shell), its output going to $1.
seconds() {
  LC_ALL=C hyperfine -N -w 1 -r "$runs" --output "$1" --export-csv "$work/times.csv" "$2" \
    > /dev/null 2> "$work/hyperfine.log"
  awk -F, 'NR == 2 { print $4 }' "$work/times.csv"
}
calc() { awk "BEGIN { printf \"${2:-%.1f}\", $1 }"; }
mbps() { calc "$1 / $2"; }

printf '%-8s %12s %12s %12s %12s %10s %12s %10s\n' "size" "report MB/s" "search MB/s" \
  "grep MB/s" "cat MB/s" "report/grep" "peak RSS MB" "RSS/size"
declare -A reportSeconds
for size in "${sizes[@]}"; do
  document=$work/document-${size}M.txt
  [ -f "$document" ] || "$bin/resultor-generate" "${size}M" > "$document"
  cat "$document" > /dev/null  # from the page cache for every tool alike

  r=$(seconds null "$bin/resultor-report $document")
  # grep stops at the first match when writing to /dev/null, so its output goes to a pipe.
  g=$(seconds pipe "grep -aoP '$pattern' $document")
  c=$(seconds null "cat $document")
  rss=()
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f %M -o "$work/rss" "$bin/resultor-report" "$document" > /dev/null
    rss+=("$(cat "$work/rss")")
  done
  m=$(printf '%s\n' "${rss[@]}" | median)
  search=$("$bin/resultor-search-timing" --repeat "$runs" "$document" | awk '$1 == "search" { print $2 }')

  reportSeconds[$size]=$r
  printf '%-8s %12s %12s %12s %12s %10s %12s %10s\n' "${size} MB" "$(mbps "$size" "$r")" \
    "$(mbps "$size" "$search")" "$(mbps "$size" "$g")" "$(mbps "$size" "$c")" \
    "$(calc "$r / $g")x" "$(calc "$m / 1024")" "$(calc "$m / 1024 / $size" %.2f)"
done

if [ -n "${reportSeconds[16]:-}" ] && [ -n "${reportSeconds[128]:-}" ]; then
  echo "resultor-report time, 128 MB against 16 MB: $(calc "${reportSeconds[128]} / ${reportSeconds[16]}" %.2f)x" \
    "(linear is 8x)"
fi
echo "medians of $runs runs; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
