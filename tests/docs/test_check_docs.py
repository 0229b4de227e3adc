#!/usr/bin/env python3
"""The documentation check on a made-up tree with one of each fault: it finds each of them and
nothing else. Arguments: the checker, the build folder, ctest."""

import subprocess
import sys
import pathlib

EXPECTED = [
    "README.md:4: no file docs/lost.md",
    "README.md:5: no heading #no-such-heading in docs/page.md",
    "README.md: cmake --preset nosuch: no configure preset nosuch",
    "README.md: ctest --preset release -R no-such-test-anywhere: no test matches -R "
    "no-such-test-anywhere",
    "README.md: ctest --preset release -L nosuchlabel: no test has a label matching -L nosuchlabel",
    "README.md: build/bin/no-such-program docs/page.md: no program no-such-program is built",
    "README.md: cat docs/lost.md: no file docs/lost.md",
    "2 pages, 7 faults",
]


def main():
    checker, build, ctest = sys.argv[1:4]
    tree = pathlib.Path(__file__).resolve().parent / "faulty"
    run = subprocess.run([sys.executable, checker, "--source", str(tree), "--build", build,
                          "--ctest", ctest], capture_output=True, text=True)
    found = run.stdout.splitlines()
    if found != EXPECTED or run.returncode != 1:
        print("expected, exit status 1:", *EXPECTED, sep="\n  ")
        print("found, exit status %d:" % run.returncode, *found, run.stderr, sep="\n  ")
        return 1
    print("the check finds each made-up fault and nothing else")
    return 0


if __name__ == "__main__":
    sys.exit(main())
