#!/usr/bin/env python3
"""Checks the README and the pages of docs/: every relative link leads to a file that exists
(and to a heading of it when it names one), and every command of their sh blocks names
presets, tests, labels, programs and files that exist. Prints each fault and exits 1 on any."""

import argparse
import json
import pathlib
import re
import shlex
import subprocess
import sys

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^```(\w*)\s*$")
BUILT = re.compile(r"^build(-[a-z]+)?/bin/(?P<name>[^/]+?)(\.exe)?$")


def slug(heading):
    """The anchor a Markdown renderer gives a heading, as GitHub makes it."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def anchors(path):
    return {slug(line.lstrip("#")) for line in path.read_text().splitlines()
            if line.startswith("#")}


def check_links(page, source, faults):
    for number, line in enumerate(page.read_text().splitlines(), 1):
        for target in LINK.findall(line):
            if re.match(r"^[a-z]+:", target):
                continue  # a web address
            file, _, anchor = target.partition("#")
            linked = (page.parent / file).resolve() if file else page
            where = "%s:%d" % (page.relative_to(source), number)
            if not linked.exists():
                faults.append("%s: no file %s" % (where, file))
            elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
                faults.append("%s: no heading #%s in %s" % (where, anchor, file or page.name))


def shown_commands(page):
    """Each command of the page's sh blocks, continued lines joined and comments cut."""
    block, lines = None, []
    for line in page.read_text().splitlines():
        fence = FENCE.match(line)
        if fence:
            block = None if block is not None else fence.group(1)
            continue
        if block == "sh":
            lines.append(line)
    pending = ""
    for line in lines:
        line = re.sub(r"(^|\s+)#\s.*$", "", line).rstrip()
        if line.endswith("\\"):
            pending += line[:-1] + " "
            continue
        yield from shown_commands_of_line(pending + line)
        pending = ""


def shown_commands_of_line(line):
    lexer = shlex.shlex(line, posix=True, punctuation_chars=True)
    lexer.whitespace_split = True
    words = []
    for token in list(lexer) + [";"]:
        if token not in ("&&", ";", "|", "||", "(", ")", ">", ">>", "2>", "<"):
            words.append(token)
            continue
        while words and (re.match(r"^\w+=", words[0]) or words[0] == "sudo"):
            words = words[1:]
        if words:
            yield words
        words = []


class Project:
    def __init__(self, source, build, ctest):
        self.source = source
        self.bin = build / "bin"
        presets = json.loads((source / "CMakePresets.json").read_text())
        self.presets = {kind: {p["name"] for p in presets.get(kind + "Presets", [])}
                        for kind in ("configure", "build", "test")}
        shown = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                               capture_output=True, text=True).stdout
        self.tests = []
        self.labels = set()
        for test in json.loads(shown)["tests"]:
            self.tests.append(test["name"])
            for item in test.get("properties", []):
                if item["name"] == "LABELS":
                    self.labels.update(item["value"])

    def check_path(self, word, faults, where):
        word = word.removeprefix("./")
        built = BUILT.match(word)
        if built:
            name = built.group("name")
            if not (self.bin / name).exists() and not (self.bin / (name + ".exe")).exists():
                faults.append("%s: no program %s is built" % (where, name))
        elif re.match(r"^build(-[a-z]+)?/", word):
            return  # what a build or a package step makes
        elif (self.source / word.split("/")[0]).is_dir() and not (self.source / word).exists():
            faults.append("%s: no file %s" % (where, word))

    def check(self, words, faults, where):
        for word in words:
            if " " in word:  # a command given to another, as farm-bench's --vs or sh -c
                for inner in shown_commands_of_line(word):
                    self.check(inner, faults, where)
            elif "/" in word and not word.startswith(("-", "/", "~", "$", "<", "\"")):
                self.check_path(word, faults, where)
        program = words[0]
        if program not in ("cmake", "ctest"):
            return
        kind = "test" if program == "ctest" else "build" if "--build" in words else "configure"
        preset = None
        for option, value in zip(words, words[1:]):
            if option == "--preset":
                preset = value
                if value not in self.presets[kind]:
                    faults.append("%s: no %s preset %s" % (where, kind, value))
        if program != "ctest" or preset == "windows":
            return  # the Windows tests are another build's
        for option, value in zip(words, words[1:]):
            if option == "-R" and not any(re.search(value, name) for name in self.tests):
                faults.append("%s: no test matches -R %s" % (where, value))
            if option == "-L" and not any(re.search(value, label) for label in self.labels):
                faults.append("%s: no test has a label matching -L %s" % (where, value))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--build", type=pathlib.Path, required=True)
    parser.add_argument("--ctest", default="ctest")
    args = parser.parse_args()
    source = args.source.resolve()
    project = Project(source, args.build.resolve(), args.ctest)
    faults = []
    pages = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
    for page in pages:
        check_links(page, source, faults)
        for words in shown_commands(page):
            project.check(words, faults, "%s: %s" % (page.relative_to(source), " ".join(words)))
    for fault in faults:
        print(fault)
    print("%d pages, %d faults" % (len(pages), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
