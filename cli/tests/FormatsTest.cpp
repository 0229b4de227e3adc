// Several documents in one call, in each output format, read back by real parsers: nlohmann's
// JSON reader and Python's csv module.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ReportEntry.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;

const std::string kProgram = RESULTOR_REPORT;

ProgramSetting Input(const std::string& input) {
  ProgramSetting setting;
  setting.input = input;
  return setting;
}

struct Game {
  std::string document;
  std::string statement;
  std::string team1;
  std::string team2;
  std::string score;
  std::optional<std::string> winner;  // none for a draw
};

// Documents whose fields need escaping in every format: quotes, commas and line ends in names
// and paths, NUL bytes, Windows-1252 and UTF-8 bytes, draws; one missing in the middle.
class Documents : public ::testing::Test {
 protected:
  void SetUp() override {
    // Index 2 is never created, so every run has exactly one failing document; index 5 holds no
    // score and gives no game.
    m_paths = {
        m_dir.Write("games.txt", "Leeds 2-1 Hull.\nYork 0-0 Bury\n"),
        // "York" starts its field with a quote and needs quoting for that alone.
        m_dir.Write("a,\"quoted\" name.txt",
                    "\"Leeds\" beat Hull 3 -\r\n2 on Sunday.\n\"York\" 0-0 Bury.\n"),
        (m_dir.Path() / "missing.txt").string(),
        m_dir.Write("bytes.txt",
                    "Le\0eds 1-0 Hull\nM\xE1laga 2-2 C\xE1"
                    "diz\n"s),
        m_dir.Write("utf8.txt",
                    "M\xC3\xA1laga 0-3 C\xC3\xA1"
                    "diz\n"),
        m_dir.Write("none.txt", "No score here.\n"),
    };
    // An empty list, so no word is cut out of any team name.
    m_stopWords = m_dir.Write("stop.dat", "");
    const std::string& quoted = m_paths[1];
    // The games expected from JSON and CSV, in document order and then statement order. The quoted
    // document's CR LF comes back as LF, and its first name keeps the closing quote of "Leeds".
    // The Windows-1252 line of bytes.txt is expected as UTF-8 here, while the NUL byte stays
    // inside the name. Neither the missing document nor none.txt adds a game.
    m_games = {
        {m_paths[0], "Leeds 2-1 Hull", "Leeds", "Hull", "2-1", "Leeds"},
        {m_paths[0], "York 0-0 Bury", "York", "Bury", "0-0", std::nullopt},
        {quoted, "\"Leeds\" beat Hull 3 -\n2 on Sunday", "Leeds\"", "Sunday", "3 -\n2", "Leeds\""},
        {quoted, "\"York\" 0-0 Bury", "York\"", "Bury", "0-0", std::nullopt},
        {m_paths[3], "Le\0eds 1-0 Hull"s, "Le\0eds"s, "Hull", "1-0", "Le\0eds"s},
        {m_paths[3],
         "M\xC3\xA1laga 2-2 C\xC3\xA1"
         "diz",
         "M\xC3\xA1laga",
         "C\xC3\xA1"
         "diz",
         "2-2", std::nullopt},
        {m_paths[4],
         "M\xC3\xA1laga 0-3 C\xC3\xA1"
         "diz",
         "M\xC3\xA1laga",
         "C\xC3\xA1"
         "diz",
         "0-3",
         "C\xC3\xA1"
         "diz"},
    };
  }

  // Passes all six paths after the options, so every run also names the missing one, and the
  // output order can be held to the argument order.
  ProgramResult Run(const std::string& format, const std::string& jobs) const {
    std::vector<std::string> arguments{"--stopwords", m_stopWords, "--format",
                                       format,        "--jobs",    jobs};
    arguments.insert(arguments.end(), m_paths.begin(), m_paths.end());
    return RunProgram(kProgram, arguments);
  }

  // One missing document turns the status to 1 and gives exactly one message, while the other
  // documents are still reported.
  void ExpectOneFailure(const ProgramResult& run) const {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "The file " + m_paths[2] +
                           " could not be opened for reading: No such file or directory\n");
  }

  TempDir m_dir;
  std::vector<std::string> m_paths;
  std::string m_stopWords;
  std::vector<Game> m_games;
};

std::vector<Game> GamesFromJson(const std::vector<nlohmann::json>& objects) {
  std::vector<Game> games;
  for (const nlohmann::json& object : objects) {
    // Six keys and no more, so an added field fails here; at() throws for any key that is absent.
    EXPECT_EQ(object.size(), 6u);
    Game game{object.at("document"), object.at("statement"), object.at("team1"),
              object.at("team2"),    object.at("score"),     std::nullopt};
    // A JSON null is a draw; any string is the winner.
    if (!object.at("winner").is_null()) game.winner = object.at("winner").get<std::string>();
    games.push_back(game);
  }
  return games;
}

// Lets EXPECT_EQ compare vectors of games, and PrintTo shows a failing game as a JSON array, with
// the NUL byte escaped and a draw as "(draw)".
bool operator==(const Game& a, const Game& b) {
  return a.document == b.document && a.statement == b.statement && a.team1 == b.team1 &&
         a.team2 == b.team2 && a.score == b.score && a.winner == b.winner;
}

void PrintTo(const Game& game, std::ostream* out) {
  *out << nlohmann::json{game.document, game.statement, game.team1,
                         game.team2,    game.score,     game.winner.value_or("(draw)")}
              .dump();
}

TEST_F(Documents, JsonLinesGiveOneObjectPerGame) {
  const ProgramResult run = Run("jsonl", "3");
  ExpectOneFailure(run);
  std::vector<nlohmann::json> objects;
  std::istringstream lines(run.out);
  // Each line is parsed alone, so a line end inside a statement or score must be escaped or the
  // parse fails.
  for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
  EXPECT_EQ(GamesFromJson(objects), m_games);
  // The last object ends with a line end, and none.txt adds no line after it.
  EXPECT_TRUE(run.out.ends_with("}\n"));
}

TEST_F(Documents, CsvIsReadByPythonsCsvModule) {
  const ProgramResult run = Run("csv", "3");
  ExpectOneFailure(run);
  // Python turns the rows into JSON, with the header's names as keys.
  const std::string script =
      "import csv, json, sys\n"
      "rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
      "for row in rows: row['winner'] = row['winner'] or None\n"
      "print(json.dumps(rows))\n";
  // The CSV goes to a file read with newline='', so quoted fields keep their line ends; empty
  // winners become None, matching the JSON null of a draw.
  const ProgramResult parsed =
      RunProgram(PYTHON3, {"-c", script, m_dir.Write("games.csv", run.out)});
  ASSERT_EQ(parsed.status, 0) << parsed.err;
  EXPECT_EQ(GamesFromJson(nlohmann::json::parse(parsed.out)), m_games);
  // A header row first, and rows ended by CR LF.
  EXPECT_TRUE(run.out.starts_with("document,statement,team1,team2,score,winner\r\n"));
}

TEST_F(Documents, TextGivesEachDocumentUnderItsName) {
  const ProgramResult run = Run("text", "2");
  ExpectOneFailure(run);
  // Each document is headed by its path and followed by one blank line; the missing document
  // writes nothing at all, and none.txt gets the no-info line in place of entries.
  auto header = [](const std::string& path) { return "==> " + path + " <==\r\n"; };
  // Unlike JSON and CSV, the text keeps the Windows-1252 bytes of bytes.txt as they were read.
  const std::string expected =
      header(m_paths[0]) + ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds") +
      ReportEntry("York 0-0 Bury", "York vs Bury", "0-0", "Dogfall") + "\r\n" + header(m_paths[1]) +
      ReportEntry("\"Leeds\" beat Hull 3 -\n2 on Sunday", "Leeds\" vs Sunday", "3 -\n2",
                  "Leeds\"") +
      ReportEntry("\"York\" 0-0 Bury", "York\" vs Bury", "0-0", "Dogfall") + "\r\n" +
      header(m_paths[3]) +  // the missing document writes nothing
      ReportEntry("Le\0eds 1-0 Hull"s, "Le\0eds vs Hull"s, "1-0", "Le\0eds"s) +
      ReportEntry(
          "M\xE1laga 2-2 C\xE1"
          "diz",
          "M\xE1laga vs C\xE1"
          "diz",
          "2-2", "Dogfall") +
      "\r\n" + header(m_paths[4]) +
      ReportEntry(
          "M\xC3\xA1laga 0-3 C\xC3\xA1"
          "diz",
          "M\xC3\xA1laga vs C\xC3\xA1"
          "diz",
          "0-3",
          "C\xC3\xA1"
          "diz") +
      "\r\n" + header(m_paths[5]) + "Sorry, no info could be found.\r\n\r\n";
  EXPECT_EQ(run.out, expected);
}

// One job is the reference: 2, 4 and 16 jobs must give the same bytes on both streams and the same
// status, so documents come out in argument order however the work is spread.
TEST_F(Documents, AnyNumberOfJobsGivesTheSameBytes) {
  for (const std::string format : {"text", "jsonl", "csv"}) {
    const ProgramResult one = Run(format, "1");
    for (const std::string jobs : {"2", "4", "16"}) {
      const ProgramResult many = Run(format, jobs);
      EXPECT_EQ(many.out, one.out) << format << " with " << jobs << " jobs";
      EXPECT_EQ(many.err, one.err) << format << " with " << jobs << " jobs";
      EXPECT_EQ(many.status, one.status) << format << " with " << jobs << " jobs";
    }
  }
}

TEST(StandardInput, IsReadForADash) {
  TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  // CR LF line ends and no final line end, given on standard input.
  const std::string document = "Leeds 2-1 Hull.\r\nYork 0-0 Bury";
  const ProgramResult alone =
      RunProgram(kProgram, {"--stopwords", stopWords, "-"}, Input(document));
  EXPECT_EQ(alone.status, 0) << alone.err;
  EXPECT_EQ(alone.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds") +
                           ReportEntry("York 0-0 Bury", "York vs Bury", "0-0", "Dogfall"));

  const ProgramResult json =
      RunProgram(kProgram, {"--stopwords", stopWords, "--format=jsonl", "-"}, Input(document));
  ASSERT_EQ(json.status, 0) << json.err;
  // Only the first line is parsed: its document is named "-" and its winner is the first game's.
  const auto first = nlohmann::json::parse(json.out.substr(0, json.out.find('\n')));
  EXPECT_EQ(first.at("document"), "-");
  EXPECT_EQ(first.at("winner"), "Leeds");
}

// A large document's entries reach standard output as they are made, not gathered first: with
// thousands of entries the output must still be exactly the text a single report gives.
TEST(StandardInput, ManyEntriesStreamInOrder) {
  std::string document;
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string score = std::to_string(i % 7) + "-" + std::to_string(i % 5);
    document += "Leeds " + score + " Hull.\n";
    // For example, i=0 gives 0-0, a draw; i=5 gives 5-0 for Leeds; i=8 gives 1-3 for Hull.
    const char* winner = i % 7 > i % 5 ? "Leeds" : i % 7 < i % 5 ? "Hull" : "Dogfall";
    expected += ReportEntry("Leeds " + score + " Hull", "Leeds vs Hull", score, winner);
  }
  TempDir dir;
  const ProgramResult run =
      RunProgram(kProgram, {"--stopwords", dir.Write("stop.dat", ""), "-"}, Input(document));
  EXPECT_EQ(run.status, 0) << run.err;
  // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print both long strings.
  EXPECT_TRUE(run.out == expected);
}

}  // namespace
