#!/usr/bin/env python3
"""Runs tools/score-analysis.py against the fixture's fake report and made-up labels."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
FIXTURE = HERE / "fixture"
SCRIPT = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else HERE.parents[1] / "tools/score-analysis.py"


def score(*extra, labels=FIXTURE / "labels.tsv"):
    command = [sys.executable, str(SCRIPT), "--report", str(FIXTURE / "fake-report.py"),
               "--corpus", str(FIXTURE), "--labels", str(labels), "--from", "1", "--to", "2"]
    return subprocess.run(command + list(extra), capture_output=True, text=True, timeout=60)


class Figures(unittest.TestCase):
    def test_counts_unlabelled_and_missed(self):
        result = score()
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual(lines[:8], [
            "articles 001 to 002 (2 files): 7 labels (5 result, 2 none)",
            "entries: 6",
            "both teams right: 4 (66.7 %)",
            "winner right: 3 (50.0 %)",
            "both right: 3 (50.0 %)",
            "precision: 3 of 6 (50.0 %), recall: 3 of 5 (60.0 %)",
            "matched to none labels: 1",
            "  001.txt | Rovers last won there in the 1998-99 season | Rovers v There | 1998-99 | There"
            " | season",
        ])
        unlabelled = lines.index("unlabelled entries: 1")
        self.assertEqual(lines[unlabelled + 1],
                         "  002.txt | Holt meets Dana Marsh on 5-6 | Holt v Dana Marsh | 5-6 | Dana Marsh")
        missed = lines.index("results missed: 1")
        self.assertEqual(lines[missed + 1:], ["  002.txt | Holt beat Eva Lind 6-2 6-1 | 6-2 6-1"])

    def test_judged_table_gives_each_entry_and_its_reason(self):
        with tempfile.TemporaryDirectory() as scratch:
            judged = pathlib.Path(scratch) / "judged.tsv"
            self.assertEqual(score("--judged", str(judged)).returncode, 0)
            rows = [line.split("\t") for line in judged.read_text(encoding="utf-8").splitlines()]
        self.assertEqual(len(rows), 7)
        by_statement = {row[1]: row[5:] for row in rows[1:]}
        self.assertEqual(by_statement["Earlier, Eastwick drew 0-0 with Westford"], ["", "y", "y", "draw"])
        self.assertEqual(by_statement["Anna Berg lost 4-6 6-3 4-6 to Clara Holt in the final"],
                         ["Anna Berg", "y", "n", "Berg lost the sets to Holt"])
        self.assertEqual(by_statement["Rovers last won there in the 1998-99 season"],
                         ["There", "n", "n", "not a result: season"])

    def test_analysis_and_stopwords_reach_the_report(self):
        result = score("--analysis", "context", "--stopwords", "words.dat")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("entries: 5\n", result.stdout)
        self.assertIn("matched to none labels: 0\n", result.stdout)

    def test_failing_report_is_one_message(self):
        result = score("--analysis", "unknown")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "")
        self.assertIn("unknown analysis unknown", result.stderr)
        self.assertNotIn("Traceback", result.stderr)


def score_folder(*extra):
    """The script on the fixture's folder of named articles, found as a folder of a corpus."""
    command = [sys.executable, str(SCRIPT), "--report", str(FIXTURE / "fake-report.py"),
               "--folder", "named", "--labels", str(FIXTURE / "named/labels.tsv")]
    environment = dict(os.environ, RESULTOR_CORPUS_DIR=str(FIXTURE))
    return subprocess.run(command + list(extra), capture_output=True, text=True, timeout=60,
                          env=environment)


class NamedFolder(unittest.TestCase):
    def test_ranges_of_names_choose_the_articles_and_their_labels(self):
        cases = [
            ((), "articles cricket-001 to tennis-002 (4 files): 7 labels (4 result, 3 none)",
             "precision: 3 of 4 (75.0 %), recall: 3 of 4 (75.0 %)"),
            (("--from", "rugby-003", "--to", "tennis-001.txt"),
             "articles rugby-003 to tennis-001 (2 files): 3 labels (2 result, 1 none)",
             "precision: 2 of 2 (100.0 %), recall: 2 of 2 (100.0 %)"),
            (("--from", "tennis-001"),
             "articles tennis-001 to tennis-002 (2 files): 2 labels (2 result, 0 none)",
             "precision: 1 of 1 (100.0 %), recall: 1 of 2 (50.0 %)"),
            (("--to", "cricket-001.txt"),
             "articles cricket-001 to cricket-001 (1 file): 3 labels (1 result, 2 none)",
             "precision: 1 of 2 (50.0 %), recall: 1 of 1 (100.0 %)"),
        ]
        for bounds, header, figures in cases:
            with self.subTest(bounds):
                result = score_folder(*bounds)
                self.assertEqual(result.returncode, 0, result.stderr)
                lines = result.stdout.splitlines()
                self.assertEqual(lines[0], header)
                self.assertIn(figures, lines)

    def test_an_innings_total_taken_for_a_result_is_listed_with_its_note(self):
        lines = score_folder().stdout.splitlines()
        none = lines.index("matched to none labels: 1")
        self.assertEqual(lines[none + 1],
                         "  cricket-001.txt | Northshire 245-6 (50 overs) beat Southshire 201 by 44 runs"
                         " | Northshire v Southshire | 245-6 | Northshire | innings total")
        missed = lines.index("results missed: 1")
        self.assertEqual(lines[missed + 1:], ["  tennis-002.txt | beaten Ana Reis 6-2 6-2 | 6-2 6-2"])

    def test_bad_ranges_fail_with_one_message(self):
        cases = [
            (("--from", "rugby-004"), 1, "no such article: %s" % (FIXTURE / "named/rugby-004.txt")),
            (("--from", "tennis-001", "--to", "cricket-001"), 2, "--from must not come after --to"),
            (("--corpus", str(FIXTURE)), 2, "not allowed with argument --folder"),
        ]
        for arguments, code, message in cases:
            with self.subTest(arguments):
                result = score_folder(*arguments)
                self.assertEqual(result.returncode, code)
                self.assertIn(message, result.stderr)
                self.assertNotIn("Traceback", result.stderr)


def score_recaps(*extra):
    """The script on the fixture's folder of game recaps, scored against its results table."""
    command = [sys.executable, str(SCRIPT), "--report", str(FIXTURE / "fake-report.py"),
               "--corpus", str(FIXTURE / "recaps")]
    return subprocess.run(command + list(extra), capture_output=True, text=True, timeout=60)


class Recaps(unittest.TestCase):
    def test_final_scores_right_wrong_and_another_games_result(self):
        result = score_recaps()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(), [
            "recaps recap-001 to recap-004 (4 files): 3 write the final score",
            "entries: 5 (1 of another game's result, not counted)",
            "precision: 2 of 4 (50.0 %), recall: 2 of 3 (66.7 %)",
            "wrong entries: 2",
            "  recap-001.txt | Hull went on a 12-2 run in the third. | Hull v Lions | 12-2 | Hull",
            "  recap-002.txt | Leeds lost 99-101. | Leeds v Blazers | 99-101 | Leeds",
            "another game's result: 1",
            "  recap-001.txt | The Lions had beaten York 104-99 on Monday. | Lions v York | 104-99 | Lions",
            "final results missed: 1",
            "  recap-003.txt | York Owls 80-88 Hull Hawks",
        ])

    def test_a_range_counts_only_its_recaps(self):
        result = score_recaps("--from", "recap-002", "--to", "recap-002")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("precision: 1 of 2 (50.0 %), recall: 1 of 1 (100.0 %)", result.stdout)

    def test_bad_tables_fail_with_one_message(self):
        good = (FIXTURE / "recaps/results.tsv").read_text(encoding="utf-8")
        header, body = good.split("\n", 1)
        cases = [
            ("header", "file\thome\n" + body, "the first line must be the header"),
            ("points", good.replace("\t95\t88\t", "\t95\tx\t"), "line 2: points must be whole numbers"),
            ("winner", good.replace("88\tHull Hawks", "88\tLeeds Lions"),
             "line 2: the winner must be the team with more points"),
            ("twice", good + good.splitlines()[1] + "\n", "line 6: recap-001.txt given twice"),
            ("same team", good.replace("Hull Hawks\tLeeds Lions", "Hull Hawks\tHull Hawks"),
             "line 2: two different teams are needed"),
            ("recap without game", header + "\n" + body.split("\n", 1)[1],
             "has no game for recap-001.txt"),
        ]
        with tempfile.TemporaryDirectory() as scratch:
            table = pathlib.Path(scratch) / "results.tsv"
            for name, text, message in cases:
                with self.subTest(name):
                    table.write_text(text, encoding="utf-8")
                    result = score_recaps("--results", str(table))
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stderr)
                    self.assertNotIn("Traceback", result.stderr)

    def test_labels_and_results_together_are_a_usage_error(self):
        result = score_recaps("--labels", str(FIXTURE / "labels.tsv"),
                              "--results", str(FIXTURE / "recaps/results.tsv"))
        self.assertEqual(result.returncode, 2)
        self.assertIn("give one", result.stderr)


class BadLabels(unittest.TestCase):
    GOOD = (FIXTURE / "labels.tsv").read_text(encoding="utf-8")
    HEADER, BODY = GOOD.split("\n", 1)
    CASES = [
        ("header", "file\texcerpt\tscore\n" + BODY, "the first line must be the header"),
        ("columns", GOOD + "001.txt\tdrew 0-0 with Westford\t0-0\n", "line 9: 3 columns, not 8"),
        ("excerpt absent", GOOD + "001.txt\tlost 3-1\t3-1\tA\tB\t1\tresult\tx\n",
         "line 9: excerpt 'lost 3-1' occurs 0 times in 001.txt, not once"),
        ("excerpt twice", GOOD + "001.txt\t2-1\t2-1\tA\tB\t1\tresult\tx\n", "occurs 2 times"),
        ("score outside excerpt", GOOD + "001.txt\tthe 1998-99 season\t1-0\t\t\t\tnone\tx\n",
         "line 9: score '1-0' is not in the excerpt"),
        ("winner of a none", GOOD + "002.txt\ton 5-6 June\t5-6\t\t\t1\tnone\tdate\n",
         "line 9: winner '1' does not fit kind none"),
        ("result without winner", GOOD + "002.txt\ton 5-6 June\t5-6\tA\tB\t\tresult\tx\n",
         "winner '' does not fit kind result"),
        ("result without sides", GOOD + "002.txt\ton 5-6 June\t5-6\tA\t\t1\tresult\tx\n",
         "line 9: a result needs both sides"),
        ("unknown kind", GOOD + "002.txt\ton 5-6 June\t5-6\t\t\t\tdate\tx\n",
         "line 9: kind must be result or none"),
        ("no article", GOOD + "003.txt\tbeat B 1-0\t1-0\tA\tB\t1\tresult\tx\n",
         "line 9: no article 003.txt in the corpus"),
    ]

    def test_each_fault_fails_with_its_line_and_reason(self):
        with tempfile.TemporaryDirectory() as scratch:
            labels = pathlib.Path(scratch) / "labels.tsv"
            for name, text, message in self.CASES:
                with self.subTest(name):
                    labels.write_text(text, encoding="utf-8")
                    result = score(labels=labels)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stderr)
                    self.assertNotIn("Traceback", result.stderr)


if __name__ == "__main__":
    unittest.main()
