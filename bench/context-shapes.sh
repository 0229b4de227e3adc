#!/usr/bin/env bash
# Writes the document of one shape that once made the context analysis slow or large, SIZE
# bytes long (a whole number of its unit), to standard output.
# Usage: bench/context-shapes.sh SHAPE SIZE_BYTES [GENERATOR]; SHAPE is one of the names below.
set -euo pipefail
shape=$1
size=$2
generator=${3:-build-perf/bin/resultor-generate}

# Lines made by awk's line(i) for i = 0, 1, ... until SIZE bytes; name(i) is a capitalised
# name of its own for each i.
lines() {  # awk body of line(i)
  awk -v size="$size" "function name(i,  s) { s = \"\"; do { s = s sprintf(\"%c\", 97 + i % 26)
      i = int(i / 26) } while (i > 0); return \"N\" s }
    function line(i) { $1 }
    BEGIN { for (i = 0; total < size; i++) { l = line(i); total += length(l) + 1; print l } }"
}

# A unit repeated, with an optional head, on one line.
repeat() {  # head unit
  awk -v head="$1" -v unit="$2" -v size="$size" 'BEGIN {
      n = int((size - length(head)) / length(unit)); printf "%s", head
      s = unit; while (length(s) * 2 <= n * length(unit)) s = s s
      for (left = n * length(unit); left >= length(s); left -= length(s)) printf "%s", s
      printf "%s\n", substr(s, 1, left) }'
}

case $shape in
  bare-scores) repeat '' 'Leeds 2-1 Hull and ' ;;
  pronoun-subject) repeat 'Xq ' 'and he beat Yq 2-1 ' ;;
  pronoun-object) repeat '' 'Xq beat them 2-1 and ' ;;
  ownerless-win) repeat '' 'took a 2-1 win over Yq and ' ;;
  participles) repeat 'Xq' ', beating Yq 2-1' ;;
  draws) repeat '' 'Leeds drew 1-1 with Hull and ' ;;
  long-name)  # one capitalised run of 50,000 words, then pronoun scores
    awk 'BEGIN { for (i = 0; i < 50000; i++) printf "Name%c%c ", 97 + i % 26, 97 + int(i / 26) % 26 }'
    size=$((size - 50000 * 7)) repeat '' 'and he beat Yq 2-1 ' ;;
  random-words)  # one sentence of words drawn from the rules' own vocabulary
    awk -v size="$size" 'BEGIN {
        n = split("Leeds Hull beat drew with he them and a win over 2-1 1-1 to were beaten by " \
                  "the Xq lost at of former have, beating, defeat 3-0 - their side Rovers", w, " ")
        srand(22); for (total = 0; total < size; total += length(word) + 1) {
          word = w[int(rand() * n) + 1]; printf "%s ", word }
        print "" }' ;;
  empty-lines) head -c "$size" /dev/zero | tr '\0' '\n' ;;
  dash-x) repeat '' '- x ' ;;
  dash-x-score) repeat 'Leeds 2-1 Hull ' '- x ' ;;
  new-pairs) lines 'return name(2 * i) " 2-1 " name(2 * i + 1)' ;;
  pronoun-scores) lines 'return name(3 * i) " beat " name(3 * i + 1) " 2-1. He beat " name(3 * i + 2) " 3-1."' ;;
  described-back) lines 'return name(2 * i) ", " i ", reached the final. The " i "-year-old beat " name(2 * i + 1) " 2-1."' ;;
  described-scores) lines 'return "Spanish " name(2 * i) ", " i ", beat " name(2 * i + 1) " 2-1."' ;;
  ages-no-result) lines 'return name(2 * i) ", " i ", beat " name(2 * i + 1) ", " i + 1 ", 2-1."' ;;
  comma-prose)  # prose whose full stops and line ends are commas: one long sentence
    "$generator" "$size" | tr '.\n' ', ' | head -c "$size"
    echo ;;
  *) echo "unknown shape: $shape" >&2; exit 2 ;;
esac
