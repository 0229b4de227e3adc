#!/usr/bin/env python3
"""Shows what changing the stop-word list does to the reports of a folder of documents.

Runs resultor-report over every file of FOLDER, once with each of two stop-word lists, and
prints, per document, the entries that differ side by side (list A | list B), then a summary.
"""

import argparse
import difflib
import pathlib
import subprocess
import sys

REPO = pathlib.Path(__file__).resolve().parent.parent
FIELDS = ("Related Statement: ", "Teams: ", "Score: ", "Winner: ")


def parse_report(text):
    """Report entries as (statement, teams, score, winner); the "Sorry" text gives none."""
    lines = text.split("\r\n")
    entries = []
    for start in range(0, len(lines) - 4, 5):
        block = lines[start : start + 4]
        if not all(line.startswith(field) for line, field in zip(block, FIELDS)):
            break
        entries.append(tuple(line[len(field) :] for line, field in zip(block, FIELDS)))
    return entries


def run_report(program, stop_words, document):
    """The entries of one document, or an error text when the command fails."""
    result = subprocess.run(
        [str(program), "--stopwords", str(stop_words), "--", str(document)],
        capture_output=True,
        timeout=60,
    )
    if result.returncode != 0:
        return None, result.stderr.decode("utf-8", "replace").strip() or "exit %d" % result.returncode
    return parse_report(result.stdout.decode("utf-8", "surrogateescape")), None


def pair_entries(a, b):
    """Lines up the entries of both runs by statement: (entry A or None, entry B or None).

    Both runs see the same statements in the same order; a list only decides which of them get
    two teams, so each run's entries are a subsequence of the same sequence.
    """
    matcher = difflib.SequenceMatcher(None, [e[0] for e in a], [e[0] for e in b], autojunk=False)
    pairs = []
    for tag, a0, a1, b0, b1 in matcher.get_opcodes():
        if tag == "equal":
            pairs += zip(a[a0:a1], b[b0:b1])
        else:
            pairs += [(entry, None) for entry in a[a0:a1]]
            pairs += [(None, entry) for entry in b[b0:b1]]
    return pairs


def describe(entry):
    return "%s  [%s]" % (entry[1], entry[3]) if entry else "(no entry)"


def find_program(given):
    program = pathlib.Path(given) if given else REPO / "build" / "bin" / "resultor-report"
    if not program.is_file():
        sys.exit("compare-stopwords: no resultor-report at %s (build it or pass --report)" % program)
    return program


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("list_a", help="stop-word list A")
    parser.add_argument("list_b", help="stop-word list B")
    parser.add_argument("folder", help="folder of documents; every file in it is analysed")
    parser.add_argument("--report", help="the resultor-report binary (default: build/bin/)")
    parser.add_argument("--all", action="store_true", help="print unchanged entries as well")
    args = parser.parse_args()

    program = find_program(args.report)
    for stop_words in (args.list_a, args.list_b):
        if not pathlib.Path(stop_words).is_file():
            sys.exit("compare-stopwords: no stop-word list at %s" % stop_words)
    if not pathlib.Path(args.folder).is_dir():
        sys.exit("compare-stopwords: no folder at %s" % args.folder)
    documents = sorted(p for p in pathlib.Path(args.folder).iterdir() if p.is_file())
    # Reports are bytes in the documents' own encoding; print them back unchanged.
    sys.stdout.reconfigure(errors="surrogateescape")

    counts = {"only in A": 0, "only in B": 0, "changed": 0, "unchanged": 0}
    failures = 0
    for document in documents:
        a, error_a = run_report(program, args.list_a, document)
        b, error_b = run_report(program, args.list_b, document)
        if error_a or error_b:
            failures += 1
            print("%s: A: %s | B: %s" % (document.name, error_a or "ok", error_b or "ok"))
            continue
        for entry_a, entry_b in pair_entries(a, b):
            if entry_a is None:
                kind = "only in B"
            elif entry_b is None:
                kind = "only in A"
            elif entry_a[1] != entry_b[1]:
                kind = "changed"
            else:
                kind = "unchanged"
            counts[kind] += 1
            if kind != "unchanged" or args.all:
                statement = (entry_a or entry_b)[0]
                print("%s: %s" % (document.name, statement))
                print("    %s | %s" % (describe(entry_a), describe(entry_b)))

    total_a = counts["only in A"] + counts["changed"] + counts["unchanged"]
    total_b = counts["only in B"] + counts["changed"] + counts["unchanged"]
    print()
    print("documents: %d, failed: %d" % (len(documents), failures))
    print("entries with A: %d, with B: %d" % (total_a, total_b))
    print(", ".join("%s: %d" % item for item in counts.items()))


if __name__ == "__main__":
    main()
