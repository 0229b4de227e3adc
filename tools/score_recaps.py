"""Scores an analysis's entries on game recaps, one game a recap, against a results table.

The table (tab-separated: file, home, visitor, home_points, visitor_points, winner; full team
names) gives each game's final result. A recap's teams may be written as the full name, the
city, the nickname or a usual short form. An entry with the final score is right when it names
both teams and the winner; an entry whose two numbers are both a whole game's points is taken for
another game's result and counted neither way; any other entry (a record, a quarter, half or run,
a standing, a shooting or other figure) is wrong.
"""

import re

COLUMNS = ["file", "home", "visitor", "home_points", "visitor_points", "winner"]

# Fewer points than a whole game's: a record, a quarter or half, a run, a shooting figure.
WHOLE_GAME_POINTS = 70

# Nicknames of more than the last word, and short forms a recap may use besides the full name,
# the city and the nickname.
LONG_NICKNAMES = {"Trail Blazers", "Red Sox", "White Sox", "Blue Jays", "Maple Leafs",
                  "Golden Knights", "Red Wings", "Blue Jackets"}
SHORT_FORMS = {
    "Los Angeles": ["LA", "L.A."],
    "Oklahoma City": ["OKC"],
    "76ers": ["Sixers"],
    "Cavaliers": ["Cavs"],
    "Mavericks": ["Mavs"],
    "Timberwolves": ["Wolves", "T-Wolves"],
    "Trail Blazers": ["Blazers"],
}


class TableProblem(Exception):
    """A results table that cannot be used, with every bad line."""


class Game:
    def __init__(self, row):
        self.file, self.home, self.visitor, home_points, visitor_points, self.winner = row
        self.points = (int(home_points), int(visitor_points))
        self.forms = {self.home: team_forms(self.home), self.visitor: team_forms(self.visitor)}

    def final_written(self, text):
        """Whether the text writes the final score, in either order."""
        high, low = max(self.points), min(self.points)
        pattern = r"(?<!\d)(%d\s?-\s?%d|%d\s?-\s?%d)(?!\d)" % (high, low, low, high)
        return re.search(pattern, text) is not None


def team_forms(name):
    """The names a recap may give a team: full name, city, nickname and their short forms."""
    words = name.split()
    cut = len(words) - 2 if " ".join(words[-2:]) in LONG_NICKNAMES else len(words) - 1
    city, nickname = " ".join(words[:cut]), " ".join(words[cut:])
    forms = {name, city, nickname}
    for part in (city, nickname):
        forms.update(SHORT_FORMS.get(part, []))
    for short in SHORT_FORMS.get(city, []):
        forms.add(short + " " + nickname)
    return {form for form in forms if form}


def load_games(path):
    """The games of the table by file; TableProblem lists every bad line."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except (OSError, UnicodeDecodeError) as error:
        raise TableProblem("cannot read the results %s: %s" % (path, error))
    if not lines or lines[0].split("\t") != COLUMNS:
        raise TableProblem("%s: the first line must be the header %s" % (path, "\\t".join(COLUMNS)))
    games, problems = {}, []
    for number, line in enumerate(lines[1:], start=2):
        row = line.split("\t")
        problem = row_problem(row, games)
        if problem:
            problems.append("line %d: %s" % (number, problem))
        else:
            games[row[0]] = Game(row)
    if problems:
        raise TableProblem("%s is not usable:\n  %s" % (path, "\n  ".join(problems)))
    return games


def row_problem(row, games):
    if len(row) != len(COLUMNS):
        return "%d columns, not %d" % (len(row), len(COLUMNS))
    file, home, visitor, home_points, visitor_points, winner = row
    if file in games:
        return "%s given twice" % file
    if not (home_points.isdigit() and visitor_points.isdigit()):
        return "points must be whole numbers"
    if home == visitor or not home or not visitor:
        return "two different teams are needed"
    ahead = home if int(home_points) > int(visitor_points) else visitor
    if home_points == visitor_points or winner != ahead:
        return "the winner must be the team with more points"
    return None


def score_pair(score):
    """The two numbers of a score such as 95-88 or 95 - 88, or None."""
    found = re.fullmatch(r"(\d+)\s?-\s?(\d+)", score)
    return (int(found.group(1)), int(found.group(2))) if found else None


def plain(name):
    name = name.strip()
    return name[4:] if name.lower().startswith("the ") else name


def judge(entry, game):
    """'right', 'wrong' or 'other game' for an entry of the game's recap."""
    pair = score_pair(entry["score"])
    if pair is None or sorted(pair) != sorted(game.points):
        whole_game = pair is not None and min(pair) >= WHOLE_GAME_POINTS
        return "other game" if whole_game else "wrong"
    first, second = game.forms[game.home], game.forms[game.visitor]
    team1, team2 = plain(entry["team1"]), plain(entry["team2"])
    teams = (team1 in first and team2 in second) or (team1 in second and team2 in first)
    winner = entry["winner"]
    return "right" if teams and winner and plain(winner) in game.forms[game.winner] else "wrong"


def describe(entry):
    winner = entry["winner"] if entry["winner"] is not None else "(draw)"
    return "%s | %s | %s v %s | %s | %s" % (
        entry["file"], entry["statement"], entry["team1"], entry["team2"], entry["score"], winner)


def summary(names, games, texts, entries):
    """The figures of the entries of the recaps named, as lines of text."""
    written = [name for name in names if games[name].final_written(texts[name])]
    judged = [(entry, judge(entry, games[entry["file"]])) for entry in entries]
    counted = [(entry, verdict) for entry, verdict in judged if verdict != "other game"]
    right = sum(verdict == "right" for _, verdict in counted)
    found = {entry["file"] for entry, verdict in counted if verdict == "right"}
    missed = [name for name in written if name not in found]
    wrong = [entry for entry, verdict in counted if verdict == "wrong"]
    others = [entry for entry, verdict in judged if verdict == "other game"]
    lines = [
        "recaps %s to %s (%d file%s): %d write the final score"
        % (stem(names[0]), stem(names[-1]), len(names), "" if len(names) == 1 else "s",
           len(written)),
        "entries: %d (%d of another game's result, not counted)" % (len(judged), len(others)),
        "precision: %s, recall: %s" % (share(right, len(counted)),
                                        share(len(found & set(written)), len(written))),
        "wrong entries: %d" % len(wrong),
    ]
    lines += ["  " + describe(entry) for entry in wrong]
    lines.append("another game's result: %d" % len(others))
    lines += ["  " + describe(entry) for entry in others]
    lines.append("final results missed: %d" % len(missed))
    lines += ["  %s | %s %d-%d %s" % (name, games[name].home, games[name].points[0],
                                       games[name].points[1], games[name].visitor)
              for name in missed]
    return "\n".join(lines)


def share(count, total):
    return "%d of %d (%.1f %%)" % (count, total, 100.0 * count / total) if total else "0 of 0"


def stem(name):
    return name[:-len(".txt")] if name.endswith(".txt") else name
