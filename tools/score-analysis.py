#!/usr/bin/env python3
"""Scores what resultor-report finds in a range of articles against hand-made labels.

Runs the report program (JSON Lines) over the articles FROM..TO (in name order) of a corpus
folder, matches every entry to a label of the folder's label file in tools/labels and prints how
many entries name both sides right, the winner right, the precision and the recall, which entries
have no label and which labelled results no entry reports.
tools/labels/README.md describes the label files and the matching rule.

A folder of game recaps (one game a file) is scored against its results table instead
(results.tsv in the folder, or --results): recall over the recaps whose text writes the final
score, precision over the entries but those that give another game's whole result.
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys

import score_recaps
from score_recaps import describe, share, stem

REPO = pathlib.Path(__file__).resolve().parent.parent
SHARED_CORPUS = pathlib.Path(os.environ.get("RESULTOR_CORPUS_DIR", REPO.parent / "shared" / "corpus"))
# The label file of each folder of the shared corpus; any other folder defaults to results.tsv.
LABEL_FILES = {"sport-articles": "results.tsv", "more-sports": "more-sports.tsv"}
COLUMNS = ["file", "excerpt", "score", "side1", "side2", "winner", "kind", "note"]
WINNERS = {"result": {"1", "2", "draw"}, "none": {""}}


class Failure(Exception):
    """A problem that ends the run with one message."""


class Label:
    def __init__(self, row):
        self.file, self.excerpt, self.score, side1, side2, self.winner, self.kind, self.note = row
        self.sides = [alternatives(side1), alternatives(side2)]


def alternatives(side):
    return {name.strip() for name in side.split("|") if name.strip()}


def label_problem(label, text):
    """Why a label cannot be used, or None."""
    if label.kind not in WINNERS:
        return "kind must be result or none, not %r" % label.kind
    if label.winner not in WINNERS[label.kind]:
        return "winner %r does not fit kind %s" % (label.winner, label.kind)
    if label.kind == "result" and not all(label.sides):
        return "a result needs both sides"
    if label.score not in label.excerpt:
        return "score %r is not in the excerpt" % label.score
    if text is None:
        return "no article %s in the corpus" % label.file
    count = text.count(label.excerpt) if label.excerpt else 0
    if count != 1:
        return "excerpt %r occurs %d times in %s, not once" % (label.excerpt, count, label.file)
    return None


def load_labels(path, corpus):
    """The labels of the file, each checked against its article; Failure lists every bad row."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except (OSError, UnicodeDecodeError) as error:
        raise Failure("cannot read the labels %s: %s" % (path, error))
    if not lines or lines[0].split("\t") != COLUMNS:
        raise Failure("%s: the first line must be the header %s" % (path, "\\t".join(COLUMNS)))
    labels, problems, articles = [], [], {}
    for number, line in enumerate(lines[1:], start=2):
        row = line.split("\t")
        if len(row) != len(COLUMNS):
            problems.append("line %d: %d columns, not %d" % (number, len(row), len(COLUMNS)))
            continue
        label = Label(row)
        if label.file not in articles:
            articles[label.file] = read_article(corpus / label.file)
        problem = label_problem(label, articles[label.file])
        if problem:
            problems.append("line %d: %s" % (number, problem))
        labels.append(label)
    if problems:
        raise Failure("%s is not usable:\n  %s" % (path, "\n  ".join(problems)))
    return labels


def read_article(path):
    try:
        return path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError):
        return None


def run_report(args, documents):
    """The report's entries for the documents, in its order."""
    command = [str(args.report)]
    if args.analysis:
        command += ["--analysis", args.analysis]
    if args.stopwords:
        command += ["--stopwords", str(args.stopwords)]
    command += ["--format", "jsonl", "--"] + [str(document) for document in documents]
    try:
        result = subprocess.run(command, capture_output=True, timeout=600)
    except (OSError, subprocess.TimeoutExpired) as error:
        raise Failure("cannot run %s: %s" % (args.report, error))
    if result.returncode != 0:
        message = result.stderr.decode("utf-8", "replace").strip()
        raise Failure("%s failed (exit %d): %s" % (args.report, result.returncode, message))
    entries = []
    for line in result.stdout.decode("utf-8", "replace").splitlines():
        if not line.strip():
            continue
        try:
            entry = json.loads(line)
            entry["file"] = pathlib.Path(entry["document"]).name
            for key in ("statement", "team1", "team2", "score"):
                entry[key] = str(entry[key]).strip()
            entry.setdefault("winner", None)
        except (ValueError, KeyError, TypeError) as error:
            raise Failure("%s printed a line that is no entry (%s): %s" % (args.report, error, line))
        entries.append(entry)
    return entries


def match(entry, labels):
    """The label an entry reports, or None: excerpt and statement hold one another, and among
    those the label whose score the entry gives, then one whose score is in the statement."""
    statement = entry["statement"]
    if not statement:
        return None
    candidates = [
        label
        for label in labels
        if label.file == entry["file"] and (label.excerpt in statement or statement in label.excerpt)
    ]
    if not candidates:
        return None
    return max(candidates, key=lambda l: (l.score == entry["score"], l.score in statement))


def judge(entry, label):
    """(both sides right, winner right) of an entry matched to a label."""
    if label is None or label.kind != "result":
        return False, False
    first, second = label.sides
    teams = (entry["team1"] in first and entry["team2"] in second) or (
        entry["team1"] in second and entry["team2"] in first
    )
    winner = entry["winner"]
    if label.winner == "draw":
        winner_right = winner is None
    else:
        winner_right = winner is not None and winner.strip() in label.sides[int(label.winner) - 1]
    return teams, winner_right


def percent(count, total):
    return "%d (%.1f %%)" % (count, 100.0 * count / total) if total else "%d" % count


def write_judged(path, judged):
    def cell(value):
        return "" if value is None else " ".join(str(value).split())

    rows = ["\t".join(["file", "statement", "team1", "team2", "score", "winner",
                       "teams_right", "winner_right", "reason"])]
    for entry, label, (teams, winner) in judged:
        reason = label.note if label else "no label"
        if label and label.kind == "none":
            reason = "not a result: " + label.note
        rows.append("\t".join(cell(value) for value in (
            entry["file"], entry["statement"], entry["team1"], entry["team2"], entry["score"],
            entry["winner"], "y" if teams else "n", "y" if winner else "n", reason)))
    try:
        path.write_text("\n".join(rows) + "\n", encoding="utf-8")
    except OSError as error:
        raise Failure("cannot write %s: %s" % (path, error))


def summary(names, labels, judged):
    entries = len(judged)
    matched = {id(label) for _, label, _ in judged if label}
    found = {id(label) for _, label, (teams, winner) in judged if teams and winner}
    unlabelled = [entry for entry, label, _ in judged if label is None]
    not_results = [(entry, label) for entry, label, _ in judged if label and label.kind == "none"]
    results = [l for l in labels if l.kind == "result"]
    missed = [l for l in results if id(l) not in matched]
    right = sum(t and w for _, _, (t, w) in judged)
    lines = [
        "articles %s to %s (%d file%s): %d labels (%d result, %d none)"
        % (stem(names[0]), stem(names[-1]), len(names), "" if len(names) == 1 else "s",
           len(labels), len(results), len(labels) - len(results)),
        "entries: %d" % entries,
        "both teams right: %s" % percent(sum(t for _, _, (t, _) in judged), entries),
        "winner right: %s" % percent(sum(w for _, _, (_, w) in judged), entries),
        "both right: %s" % percent(right, entries),
        "precision: %s, recall: %s" % (share(right, entries), share(len(found), len(results))),
        "matched to none labels: %d" % len(not_results),
    ]
    lines += ["  %s | %s" % (describe(entry), label.note) for entry, label in not_results]
    lines.append("unlabelled entries: %d" % len(unlabelled))
    lines += ["  " + describe(entry) for entry in unlabelled]
    lines.append("results missed: %d" % len(missed))
    lines += ["  %s | %s | %s" % (l.file, l.excerpt, l.score) for l in missed]
    return "\n".join(lines)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--report", type=pathlib.Path, default=REPO / "build/bin/resultor-report",
                        help="the resultor-report program (default: build/bin/resultor-report)")
    parser.add_argument("--analysis", help="passed to the report program as --analysis")
    parser.add_argument("--stopwords", type=pathlib.Path,
                        help="passed to the report program as --stopwords")
    where = parser.add_mutually_exclusive_group()
    where.add_argument("--corpus", type=pathlib.Path,
                       help="a folder of articles (default: the shared corpus's sport-articles)")
    where.add_argument("--folder",
                       help="a folder of the shared corpus by name, e.g. more-sports (the shared "
                            "corpus is $RESULTOR_CORPUS_DIR, default /work/shared/corpus)")
    parser.add_argument("--labels", type=pathlib.Path,
                        help="the label file (default: the folder's own in tools/labels)")
    parser.add_argument("--results", type=pathlib.Path,
                        help="score the folder as game recaps against this results table "
                             "(default: the folder's results.tsv, when it has one and no --labels)")
    parser.add_argument("--from", dest="first", type=bound,
                        help="first article: a file name, or a number N for NNN.txt (default: the first)")
    parser.add_argument("--to", dest="last", type=bound,
                        help="last article: a file name, or a number N for NNN.txt (default: the last)")
    parser.add_argument("--judged", type=pathlib.Path, help="write the judgement of every entry here")
    args = parser.parse_args()
    if args.corpus is None:
        args.corpus = SHARED_CORPUS / (args.folder or "sport-articles")
    if args.results is None and args.labels is None and (args.corpus / "results.tsv").is_file():
        args.results = args.corpus / "results.tsv"
    if args.results and args.labels:
        parser.error("--results and --labels score in different ways: give one")
    if args.labels is None:
        args.labels = REPO / "tools/labels" / LABEL_FILES.get(args.corpus.name, "results.tsv")
    if args.first and args.last and args.first > args.last:
        parser.error("--from must not come after --to")
    return args


def bound(text):
    """An article named on the command line, with or without .txt; a number N stands for NNN.txt."""
    if text.isdigit():
        return "%03d.txt" % int(text)
    return text if text.endswith(".txt") else text + ".txt"


def select_articles(corpus, first, last):
    """The names of the folder's articles from FIRST to LAST in name order; both must exist."""
    absent = [str(corpus / name) for name in (first, last) if name and not (corpus / name).is_file()]
    if absent:
        raise Failure("no such article: %s" % ", ".join(absent))
    try:
        names = sorted(path.name for path in corpus.iterdir() if path.suffix == ".txt")
    except OSError as error:
        raise Failure("cannot list the articles of %s: %s" % (corpus, error))
    names = [name for name in names if (not first or first <= name) and (not last or name <= last)]
    if not names:
        raise Failure("no articles in %s" % corpus)
    return names


def score_recaps_folder(args, names, documents):
    """The recap figures of the articles named; every one needs its game in the table."""
    try:
        games = score_recaps.load_games(args.results)
    except score_recaps.TableProblem as problem:
        raise Failure(str(problem))
    absent = [name for name in names if name not in games]
    if absent:
        raise Failure("%s has no game for %s" % (args.results, ", ".join(absent)))
    texts = {}
    for name, document in zip(names, documents):
        texts[name] = read_article(document)
        if texts[name] is None:
            raise Failure("cannot read %s as UTF-8" % document)
    return score_recaps.summary(names, games, texts, run_report(args, documents))


def main():
    args = parse_arguments()
    try:
        names = select_articles(args.corpus, args.first, args.last)
        documents = [args.corpus / name for name in names]
        if args.results:
            print(score_recaps_folder(args, names, documents))
            return 0
        labels = [l for l in load_labels(args.labels, args.corpus) if l.file in names]
        judged = []
        for entry in run_report(args, documents):
            label = match(entry, labels)
            judged.append((entry, label, judge(entry, label)))
        if args.judged:
            write_judged(args.judged, judged)
        print(summary(names, labels, judged))
    except Failure as failure:
        print("score-analysis: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
