#!/usr/bin/env bash
# The shapes that once made the context analysis take time or memory growing faster than the
# document, at 1 and 8 MB, timed with both analyses: processor seconds (user and system, which a
# busy machine stretches less than wall time), MB/s and peak resident memory (medians of RUNS
# runs), then the memory rows at 100 and 256 MB, and the cost of a side list whose one form many
# sides share. Called by bench/run.sh, which
# builds the programs; on its own: bench/context.sh [BUILD_FOLDER].
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-5}
build=${1:-build-perf}
bin=$build/bin
work=$build/bench/context
mkdir -p "$work"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
calc() { awk "BEGIN { printf \"${2:-%.1f}\", $1 }"; }
# Median processor seconds and median peak RSS (KB) of RUNS runs of resultor-report on $2 with
# analysis $1.
measure() {
  : > "$work/runs"
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f '%U %S %M' -o "$work/time" "$bin/resultor-report" --analysis "$1" "$2" \
      > /dev/null
    awk '{ print $1 + $2, $3 }' "$work/time" >> "$work/runs"
  done
  echo "$(awk '{ print $1 }' "$work/runs" | median) $(awk '{ print $2 }' "$work/runs" | median)"
}
document() {  # shape size_mb
  local file=$work/$1-$2M.txt
  [ -f "$file" ] || bench/context-shapes.sh "$1" $(($2 << 20)) "$bin/resultor-generate" > "$file"
  echo "$file"
}

shapes=(bare-scores pronoun-subject pronoun-object ownerless-win participles draws long-name
  random-words comma-prose dash-x-score empty-lines dash-x new-pairs pronoun-scores described-back
  described-scores ages-no-result)
printf '%-16s %5s | %8s %8s %8s | %8s %8s %8s | %10s\n' shape MB context_s 'MB/s' 'RSS MB' \
  clause_s 'MB/s' 'RSS MB' '1.5xdoc+64'
row() {  # shape size_mb
  local file size context clause
  file=$(document "$1" "$2")
  size=$(calc "$(stat -c %s "$file") / 1048576" %.2f)
  cat "$file" > /dev/null
  read -r cs cm <<< "$(measure context "$file")"
  read -r ls lm <<< "$(measure clause "$file")"
  printf '%-16s %5s | %8.2f %8.1f %8.1f | %8.2f %8.1f %8.1f | %10.0f\n' "$1" "$size" "$cs" \
    "$(calc "$size / ($cs > 0.005 ? $cs : 0.005)")" "$(calc "$cm / 1024")" "$ls" \
    "$(calc "$size / ($ls > 0.005 ? $ls : 0.005)")" "$(calc "$lm / 1024")" "$(calc "1.5 * $size + 64")"
}
for shape in "${shapes[@]}"; do
  for size in 1 8; do row "$shape" "$size"; done
done
row empty-lines 100
# What the article model keeps grows with these, up to its bound.
for shape in new-pairs pronoun-scores described-back described-scores ages-no-result; do
  row "$shape" 100
done
row dash-x-score 256

# A side list in which one form ("Blues") is shared by 250,000 sides, against the delivered list,
# each on a document of its two main sides and then 40,000 sentences that name the form: what
# the sentences cost is the second row of each list less its first.
shared=$work/shared-form
mkdir -p "$shared"
cp "$bin/resultor-report" "$bin/stopwords.dat" "$shared/"
awk 'BEGIN { print "Blues\nChelsea\n  Blues\nEverton\n  Blues"
  for (i = 0; i < 250000; i++) printf "S%d\n  Blues\n", i }' > "$shared/sides.dat"
printf 'Chelsea 1-0 Everton\nChelsea beat Everton 1-0 at home.\n' > "$work/blues-0.txt"
{ cat "$work/blues-0.txt"; awk 'BEGIN { for (i = 0; i < 40000; i++) printf "The Blues won 1-0. "
  print "" }'; } > "$work/blues-40000.txt"
LC_ALL=C hyperfine -N -w 2 -r "$((runs * 3))" --export-csv "$work/shared-form.csv" \
  -n 'delivered list: 0 sentences' "$bin/resultor-report --analysis context $work/blues-0.txt" \
  -n 'delivered list: 40000 sentences' "$bin/resultor-report --analysis context $work/blues-40000.txt" \
  -n 'shared-form list: 0 sentences' "$shared/resultor-report --analysis context $work/blues-0.txt" \
  -n 'shared-form list: 40000 sentences' "$shared/resultor-report --analysis context $work/blues-40000.txt" \
  > /dev/null
awk -F, 'NR > 1 { printf "%-34s median %7.1f ms\n", $1, $4 * 1000 }' "$work/shared-form.csv"

echo "medians of $runs runs; MB/s from processor time, start-up included; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
