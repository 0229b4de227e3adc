#!/usr/bin/env bash
# The benchmark: resultor-report against grep -aoP with the statement pattern, side by side in
# one run, on real articles, generated documents and the worst cases; the time of each stage per
# statement; the dialog against the command; a batch of small documents through one call
# against one process each; and both analyses on the context analysis's costly shapes
# (bench/context.sh).
# Medians of RUNS runs (default 5, after one warm-up). Usage: bench/run.sh [SIZE_MB...]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-5}
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(16 128)
build=build-perf
pattern='[^\.,;\r\n]+\d+\s*[-]\s*\d+[^\.,;\r\n]+'
articles=../shared/corpus/sport-articles

tools/install-deps.sh time hyperfine
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRESULTOR_BUILD_APP=ON -DBUILD_TESTING=OFF \
  > /dev/null
cmake --build "$build" -j2 --target resultor-report resultor-generate resultor-search-timing \
  resultor-dialog-timing > /dev/null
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
peak() {  # median peak resident memory of resultor-report on $1, in MB
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f %M -o "$work/rss" "$bin/resultor-report" "$1" > /dev/null
    cat "$work/rss"
  done | median | awk '{ printf "%.1f", $1 / 1024 }'
}
megabytes() { calc "$(stat -c %s "$1") / 1048576"; }

# The documents: real articles repeated to 32 MB (for the benchmark only), generated ones, and
# the worst cases: a score in every short clause, and one clause of names around its score.
documents=()
real=$work/articles-32M.txt
if [ -d "$articles" ] && [ ! -f "$real" ]; then
  while [ "$(stat -c %s "$real" 2> /dev/null || echo 0)" -lt $((32 << 20)) ]; do
    cat "$articles"/*.txt >> "$real"
  done
fi
[ -f "$real" ] && documents+=("$real")
for size in "${sizes[@]}"; do
  document=$work/generated-${size}M.txt
  [ -f "$document" ] || "$bin/resultor-generate" "${size}M" > "$document"
  documents+=("$document")
done
dense=$work/dense-50M.txt
# yes ends on SIGPIPE once head has enough.
[ -f "$dense" ] || { yes 'Ab 1-0 Cd. ' | tr -d '\n' | head -c $((50 << 20)) > "$dense" || true; }
worst=("$dense")
for names in 100000 1000000; do
  clause=$work/names-$names.txt
  [ -f "$clause" ] || awk -v n="$names" 'BEGIN {
      for (i = 0; i < n; i++) printf "Name%d x ", i; printf "Leeds 2-1 Hull";
      for (i = 0; i < n; i++) printf " y Team%d", i; print "" }' > "$clause"
  worst+=("$clause")
done

printf '%-22s %8s %10s %10s %9s %8s %12s\n' document MB report_s grep_s report/grep 'MB/s' 'peak RSS MB'
for document in "${documents[@]}" "${worst[@]}"; do
  cat "$document" > /dev/null  # from the page cache for every tool alike
  r=$(seconds null "$bin/resultor-report $document")
  size=$(megabytes "$document")
  if [[ " ${worst[*]} " == *" $document "* ]]; then
    # grep takes minutes on these one-line documents; only the report's own rate counts.
    printf '%-22s %8s %10.3f %10s %10s %8s %12s\n' "$(basename "$document" .txt)" "$size" "$r" - - \
      "$(calc "$size / $r")" "$(peak "$document")"
    continue
  fi
  # grep stops at the first match when writing to /dev/null, so its output goes to a pipe.
  g=$(seconds pipe "grep -aoP '$pattern' $document")
  printf '%-22s %8s %10.3f %10.3f %9sx %8s %12s\n' "$(basename "$document" .txt)" "$size" "$r" "$g" \
    "$(calc "$r / $g")" "$(calc "$size / $r")" "$(peak "$document")"
done

# Single statements that once took time growing with the square of their length: a name that
# repeats one letter, digit runs around the dash, and a long stop word against a long candidate.
corners=$work/corners
mkdir -p "$corners"
run_of() { head -c "$2" /dev/zero | tr '\0' "$1"; }
[ -f "$corners/long-name.txt" ] || printf 'A%s 2-1 Bb\n' "$(run_of a 80000)" > "$corners/long-name.txt"
[ -f "$corners/digit-runs.txt" ] ||
  printf '%s-%s\n' "$(run_of 1 160000)" "$(run_of 1 160000)" > "$corners/digit-runs.txt"
[ -f "$corners/long-candidate.txt" ] ||
  printf 'E%s 2-1 Bb\n' "$(run_of e 100000)" > "$corners/long-candidate.txt"
[ -f "$corners/long-stop-word.dat" ] ||
  printf 'ee%s\n' "$(run_of x 99998)" > "$corners/long-stop-word.dat"
echo
printf '%-22s %10s\n' corner report_s
for corner in "long-name $corners/long-name.txt" "digit-runs $corners/digit-runs.txt" \
  "long-stop-word --stopwords $corners/long-stop-word.dat $corners/long-candidate.txt"; do
  printf '%-22s %10.3f\n' "${corner%% *}" "$(seconds null "$bin/resultor-report ${corner#* }")"
done

echo
echo "stages per statement (resultor-search-timing, delivered stop words), microseconds:"
printf '%-22s %10s %8s %8s %8s %8s %8s %8s %12s\n' document statements read search score teams winner \
  print 'read MB/s'
for document in "${documents[@]}"; do
  "$bin/resultor-search-timing" --repeat "$runs" --stopwords data/stopwords.dat "$document" |
    awk -v name="$(basename "$document" .txt)" -v mb="$(megabytes "$document")" '
      { t[$1] = $2 }
      END { n = t["statements"]; printf "%-22s %10d", name, n
            split("read search score teams winner print", stage, " ")
            for (i = 1; i <= 6; i++) printf " %8.2f", t[stage[i]] * 1e6 / n
            printf " %12.0f\n", mb / t["read"] }'
done

echo
echo "the dialog (resultor-dialog-timing, offscreen: click to filled result box) against the command,"
echo "in turn, run by run, so that both see the same machine; the ratio is the median of the pairs':"
dense2=$work/dense-2M.txt
[ -f "$dense2" ] || head -c $((2 << 20)) "$dense" > "$dense2"
printf '%-22s %8s %10s %10s %9s %10s %12s %12s\n' document MB report_s dialog_s dialog/report \
  report_MB 'peak RSS MB' 'doc+rep+64'
now() { date +%s.%N; }
for document in "$dense2" "$dense" "$work/generated-16M.txt"; do
  [ -f "$document" ] || continue
  cat "$document" > /dev/null
  : > "$work/pairs"
  for ((run = 0; run <= runs; run++)); do  # the first pair warms up
    start=$(now)
    "$bin/resultor-report" "$document" > /dev/null
    r=$(calc "$(now) - $start" %.6f)
    d=$("$bin/resultor-dialog-timing" "$document" 1 2> /dev/null | awk '$1 == "click" { print $2 }')
    [ "$run" -gt 0 ] && echo "$r $d $(calc "$d / $r" %.6f)" >> "$work/pairs"
  done
  r=$(awk '{ print $1 }' "$work/pairs" | median)
  d=$(awk '{ print $2 }' "$work/pairs" | median)
  ratio=$(awk '{ print $3 }' "$work/pairs" | median)
  report=$(calc "$("$bin/resultor-report" "$document" | wc -c) / 1048576")
  rss=$(for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f %M -o "$work/rss" "$bin/resultor-dialog-timing" "$document" 1 > /dev/null 2>&1
    cat "$work/rss"
  done | median | awk '{ printf "%.1f", $1 / 1024 }')
  size=$(megabytes "$document")
  printf '%-22s %8s %10.3f %10.3f %8sx %10s %12s %12s\n' "$(basename "$document" .txt)" "$size" "$r" \
    "$d" "$(calc "$ratio" %.2f)" "$report" "$rss" "$(calc "$size + $report + 64")"
done

echo
batch=$work/batch
if [ ! -d "$batch" ]; then
  mkdir -p "$batch"
  for ((i = 0; i < 10000; i++)); do "$bin/resultor-generate" 3K "$i" > "$batch/$i.txt"; done
fi
# Median wall-clock seconds of RUNS runs of a command given as words (too long for hyperfine).
wallclock() {
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f %e -o "$work/wall" "$@" > /dev/null
    cat "$work/wall"
  done | median
}
files=("$batch"/*.txt)
all=$(wallclock "$bin/resultor-report" --jobs 1 "${files[@]}")
half=$(wallclock "$bin/resultor-report" --jobs 1 "${files[@]:0:5000}")
parallel=$(wallclock "$bin/resultor-report" "${files[@]}")
loop=$(runs=1 wallclock bash -c 'for f in "$@"; do "'"$bin"'/resultor-report" "$f"; done' _ "${files[@]}")
echo "10,000 documents of 3 KB through one call: $all s (--jobs 1), $parallel s (--jobs $(nproc));" \
  "5,000 of them: $half s; one process per document: $loop s, $(calc "$loop / $all")x the one call"
echo "medians of $runs runs; load average: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "the context analysis's costly shapes, both analyses (bench/context.sh):"
RUNS=$runs bench/context.sh "$build"
