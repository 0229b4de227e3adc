#!/usr/bin/env python3
"""Scores the context analysis on the shared sports articles and fails when it falls below the
figures it reached when this test was written: fewer entries with both sides and the winner
right, or more entries wrong, in either range of articles. Exits 77 (a skip for CTest) with a
message when the articles are not there."""

import argparse
import pathlib
import re
import subprocess
import sys

SKIPPED = 77

# (first, last): (entries with both sides and the winner right, entries wrong in any way).
FLOORS = {
    (1, 200): (47, 1),  # the rules were shaped on these
    (201, 300): (34, 3),  # and scored here only after they were done
}
# The same for the game recaps, each scored against its game's final result.
RECAP_FLOORS = {
    ("nba-001", "nba-400"): (289, 8),  # the rules were shaped on these
    ("nba-401", "nba-717"): (230, 8),  # and scored here only after they were done
}


def run_score(args, *where):
    command = [sys.executable, str(args.score), "--report", str(args.report), "--analysis", "context"]
    result = subprocess.run(command + list(where), capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        sys.exit("score-analysis failed (exit %d): %s" % (result.returncode, result.stderr.strip()))
    return result


def figures(args, first, last):
    result = run_score(args, "--corpus", str(args.corpus), "--labels", str(args.labels),
                       "--from", str(first), "--to", str(last))
    entries = re.search(r"^entries: (\d+)$", result.stdout, re.M)
    right = re.search(r"^both right: (\d+)", result.stdout, re.M)
    if not entries or not right:
        sys.exit("score-analysis printed no figures:\n" + result.stdout)
    return int(entries.group(1)), int(right.group(1)), result.stdout


def recap_figures(args, first, last):
    """(entries right, entries wrong, the scorer's text) of the recaps FIRST..LAST."""
    result = run_score(args, "--corpus", str(args.recaps), "--from", first, "--to", last)
    precision = re.search(r"^precision: (\d+) of (\d+)", result.stdout, re.M)
    if not precision:
        sys.exit("score-analysis printed no figures:\n" + result.stdout)
    right, counted = int(precision.group(1)), int(precision.group(2))
    return right, counted - right, result.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--score", type=pathlib.Path, required=True, help="tools/score-analysis.py")
    parser.add_argument("--report", type=pathlib.Path, required=True, help="resultor-report")
    parser.add_argument("--corpus", type=pathlib.Path, required=True, help="the articles' folder")
    parser.add_argument("--labels", type=pathlib.Path, required=True, help="the labels")
    parser.add_argument("--recaps", type=pathlib.Path, required=True,
                        help="the game recaps' folder, with its results.tsv")
    args = parser.parse_args()
    if not (args.corpus / "001.txt").is_file():
        print("NOT RUN: no articles in %s (give the corpus folder with -DRESULTOR_CORPUS_DIR=...)"
              % args.corpus)
        return SKIPPED
    failed = False
    for (first, last), (right_floor, wrong_ceiling) in FLOORS.items():
        entries, right, text = figures(args, first, last)
        wrong = entries - right
        print("articles %03d-%03d: %d entries, %d right (at least %d), %d wrong (at most %d)"
              % (first, last, entries, right, right_floor, wrong, wrong_ceiling))
        if right < right_floor or wrong > wrong_ceiling:
            failed = True
            print(text)
    if not (args.recaps / "results.tsv").is_file():
        print("NOT RUN: no game recaps in %s" % args.recaps)
        return 1 if failed else SKIPPED
    for (first, last), (right_floor, wrong_ceiling) in RECAP_FLOORS.items():
        right, wrong, text = recap_figures(args, first, last)
        print("recaps %s-%s: %d right (at least %d), %d wrong (at most %d)"
              % (first, last, right, right_floor, wrong, wrong_ceiling))
        if right < right_floor or wrong > wrong_ceiling:
            failed = True
            print(text)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
