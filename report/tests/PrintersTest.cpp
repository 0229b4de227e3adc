/*
 * Runs the table of documents through the printers that MakePrinter makes for "text", "jsonl" and
 * "csv", and compares their bytes with texts written out in full. Print drives a printer as a
 * program printing documents in order would: Begin once, then for each document BeginDocument,
 * Game for each game of a document that did not fail, and EndDocument. Other tests call Game or
 * Incomplete on their own, with no Begin, to check a single line. The text format copies a game's
 * bytes unchanged, while the JSON and CSV tests expect UTF-8 and parse the JSON back to check its
 * escaping.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/Formats.h"
#include "report/tests/GameTable.h"
#include "tests/support/ReportEntry.h"

namespace {

// Expected text entries of the table's three games; the drawn game's winner reads "Dogfall", as
// WinnerOf gives for any draw, and the third keeps the document's own bytes, which the text
// printer copies without converting.
const std::string kLeeds = ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds");
const std::string kYork = ReportEntry(" York 0-0 Bury", "York vs Bury", "0-0", "Dogfall");
const std::string kCreme = ReportEntry("Cr\xE8me 1 - 3 Hull, \"away\"",
                                       "Cr\xE8me vs Hull, \"away\"", "1 - 3", "Hull, \"away\"");

TEST(TextPrinter, OneDocumentIsTheResultBoxText) {
  const auto printer = MakePrinter("text", false);
  // Alone, a document gets no name line and no empty line after it: quiet.txt gives the no-info
  // text with no line end, and the failed document gives nothing, since EndDocument writes that
  // text only when there is no failure.
  const std::string expected[] = {kLeeds + kYork, kCreme, "Sorry, no info could be found.", ""};
  // Keeps the indexing below inside the expected array if the table gains a document.
  ASSERT_EQ(std::size(expected), GameTable().size());
  for (std::size_t i = 0; i < GameTable().size(); ++i) {
    EXPECT_EQ(Print(*printer, {GameTable()[i]}), expected[i]) << GameTable()[i].name;
  }
}

TEST(TextPrinter, SeveralDocumentsStandUnderTheirNames) {
  // With several documents, EndDocument ends each with an empty line; quiet.txt first gets a line
  // end after the no-info text so that the empty line still follows, and the failed one leaves
  // only its name line and the empty line.
  EXPECT_EQ(Print(*MakePrinter("text", true)),
            "==> week1.txt <==\r\n" + kLeeds + kYork + "\r\n" + "==> odd, \"names\".txt <==\r\n" +
                kCreme + "\r\n" + "==> quiet.txt <==\r\nSorry, no info could be found.\r\n\r\n" +
                "==> missing <==\r\n\r\n");
}

TEST(JsonLinesPrinter, WritesAnObjectAGameInUtf8) {
  // One object per game, each ended by LF alone; a draw's winner is null, documents without games
  // add nothing, and the third game's names come out as UTF-8.
  EXPECT_EQ(Print(*MakePrinter("jsonl", true)),
            R"({"document":"week1.txt","statement":"Leeds 2-1 Hull","team1":"Leeds",)"
            R"("team2":"Hull","score":"2-1","winner":"Leeds"})"
            "\n"
            R"({"document":"week1.txt","statement":" York 0-0 Bury","team1":"York",)"
            R"("team2":"Bury","score":"0-0","winner":null})"
            "\n"
            R"({"document":"odd, \"names\".txt","statement":"Crème 1 - 3 Hull, \"away\"",)"
            R"("team1":"Crème","team2":"Hull, \"away\"","score":"1 - 3",)"
            R"("winner":"Hull, \"away\""})"
            "\n");
}

TEST(CsvPrinter, WritesAHeaderAndARowAGame) {
  // Begin writes the header row once; a field holding a comma or a quote is put in quotes with
  // each quote doubled, and a draw leaves the winner field empty, while a leading space alone
  // causes no quoting.
  EXPECT_EQ(Print(*MakePrinter("csv", true)),
            "document,statement,team1,team2,score,winner\r\n"
            "week1.txt,Leeds 2-1 Hull,Leeds,Hull,2-1,Leeds\r\n"
            "week1.txt, York 0-0 Bury,York,Bury,0-0,\r\n"
            "\"odd, \"\"names\"\".txt\",\"Cr\xC3\xA8me 1 - 3 Hull, \"\"away\"\"\",Cr\xC3\xA8me,"
            "\"Hull, \"\"away\"\"\",1 - 3,\"Hull, \"\"away\"\"\"\r\n");
}

// Each byte that a JSON string cannot hold as it is: the common control characters by letter,
// the others as \u00xx, the quote and the backslash after a backslash; DEL and the rest as they
// are. A parser reads each back to the statement's bytes.
TEST(JsonLinesPrinter, EscapesWhatAJsonStringCannotHold) {
  const struct {
    std::string statement;
    const char* escaped;
  } cases[] = {
      {"Ab\b\f\n\r\t 1-0 Cd", R"(Ab\b\f\n\r\t 1-0 Cd)"},
      {std::string("Ab\0\x01\x1f 1-0 Cd", 12), R"(Ab\u0000\u0001\u001f 1-0 Cd)"},
      {"Ab\"\\ 1-0 Cd\x7f/", R"(Ab\"\\ 1-0 Cd)"
                             "\x7f/"},
  };
  const auto jsonl = MakePrinter("jsonl", false);
  for (const auto& c : cases) {
    std::string line;
    // Game on its own writes one complete line; the JSON printer needs no Begin before it.
    jsonl->Game(line, "a.txt", Game(c.statement, "Ab", "Cd", "1-0", GameOutcome::FirstTeamWon));
    EXPECT_EQ(line, std::string(R"({"document":"a.txt","statement":")") + c.escaped +
                        R"(","team1":"Ab","team2":"Cd","score":"1-0","winner":"Ab"})"
                        "\n")
        << c.escaped;
    // Parsing the line back must give the statement's exact bytes, NUL included.
    EXPECT_EQ(nlohmann::json::parse(line)["statement"], c.statement) << c.escaped;
  }
}

// Whatever the format, a failed document adds nothing beyond its name's line, and the same
// games print the same way whether the document stands alone or among others.
TEST(Printers, EveryFormatPrintsEachDocumentAsItPrintsItAmongOthers) {
  for (const ReportFormat& format : ReportFormats()) {
    const auto printer = format.makePrinter(false, false);
    std::string alone;
    // Whatever Begin writes (for CSV the header row) is taken once and cut from each document's
    // own print, so that the joined prints can equal one print of the whole table.
    printer->Begin(alone);
    const std::string header = alone;
    for (const TableDocument& document : GameTable()) {
      alone += Print(*printer, {document}).substr(header.size());
    }
    EXPECT_EQ(alone, Print(*printer)) << format.name;
  }
}

// A document of mixed bytes: each game is read as UTF-8 or as Windows-1252 as a whole, so that its
// names read as its statement does; the document's name, a file name, is decided on its own.
TEST(Printers, ReadEachGameInOneEncoding) {
  const struct {
    const char* what;
    GameEntry game;
    const char* statement;  // as printed, in UTF-8
    const char* firstTeam;
  } cases[] = {
      {"UTF-8",
       Game("Caf\xC3\xA9 Royal beat Hull 2-1", "Caf\xC3\xA9 Royal", "Hull", "2-1",
            GameOutcome::FirstTeamWon),
       "Café Royal beat Hull 2-1", "Café Royal"},
      {"Windows-1252",
       Game("Caf\xE9 Royal beat Hull 2-1", "Caf\xE9 Royal", "Hull", "2-1",
            GameOutcome::FirstTeamWon),
       "Café Royal beat Hull 2-1", "Café Royal"},
      {"a UTF-8 name in a statement that is not UTF-8",
       Game("Caf\xC3\xA9 Royal beat Hull 2-1 and \xFF", "Caf\xC3\xA9 Royal", "Hull", "2-1",
            GameOutcome::FirstTeamWon),
       "CafÃ© Royal beat Hull 2-1 and ÿ", "CafÃ© Royal"},
      // The context analysis may take a side from an earlier sentence.
      {"a UTF-8 name beside a Windows-1252 one",
       Game("He beat M\xE1laga 2-1", "Caf\xC3\xA9", "M\xE1laga", "2-1", GameOutcome::FirstTeamWon),
       "He beat Málaga 2-1", "CafÃ©"},
      {"ASCII", Game("Leeds 2-1 Hull", "Leeds", "Hull", "2-1", GameOutcome::FirstTeamWon),
       "Leeds 2-1 Hull", "Leeds"},
  };
  // The document's name is passed as bytes and must come out as UTF-8, whatever encoding each game
  // is read in.
  const std::string document = "Ni\xF1o.txt";  // Windows-1252, as a file name may be
  const auto jsonl = MakePrinter("jsonl", false);
  const auto csv = MakePrinter("csv", false);
  for (const auto& c : cases) {
    std::string line;
    jsonl->Game(line, document, c.game);
    const auto object = nlohmann::json::parse(line);
    EXPECT_EQ(object["document"], "Niño.txt") << c.what;
    EXPECT_EQ(object["statement"], c.statement) << c.what;
    EXPECT_EQ(object["team1"], c.firstTeam) << c.what;
    // Every case is a first-team win, so the winner is the first team as printed.
    EXPECT_EQ(object["winner"], c.firstTeam) << c.what;
    std::string row;
    csv->Game(row, document, c.game);
    // The second team and the score are taken from the JSON output, so the CSV row is checked
    // against the same conversion; no case holds a comma or a quote, so the row has no quoting.
    const std::string second = object["team2"];
    const std::string score = object["score"];
    EXPECT_EQ(row, "Niño.txt," + std::string(c.statement) + "," + c.firstTeam + "," + second + "," +
                       score + "," + c.firstTeam + "\r\n")
        << c.what;
  }
}

// A context game with its explanation (names of more than one word, one that needs quoting) and
// two readings that lost, one each way; a drawn one whose reading that lost reads as its game
// does; and a game of an analysis that explains nothing.
std::vector<TableDocument> ExplainedTable() {
  // Static storage keeps these arrays alive for every table the function returns.
  static const LostExplanation kLostToLoss[] = {
      {"told-description+description", "win", "Leeds", "Hull", "nearer-key-word"},
      {"result-noun", "defeat", "Hull, \"at home\"", "Leeds", "priority"}};
  static const LostExplanation kLostToDraw[] = {
      {"win-verb", "beat", "Caf\xE9 Royal", "Oxley Town", "guard:one-side"}};
  GameEntry lost = Game("Hull lost 2-1 to Leeds, \"at home\".", "Leeds", "Hull", "2-1",
                        GameOutcome::FirstTeamWon);
  lost.explanation = {"loss-verb", "lost", "Hull", "Leeds", kLostToLoss};
  GameEntry drawn = Game("Oxley Town drew 1-1 with Caf\xE9 Royal.", "Oxley Town", "Caf\xE9 Royal",
                         "1-1", GameOutcome::Draw);
  drawn.explanation = {"draw-verb", "drew", "Oxley Town", "Caf\xE9 Royal", kLostToDraw};
  // Its explanation stays empty, so the printers treat it as a game without one.
  const GameEntry plain = Game("York 0-0 Bury", "York", "Bury", "0-0", GameOutcome::Draw);
  return {{"week2.txt", {lost, drawn, plain}, std::nullopt}};
}

TEST(Printers, ExplainedAddTheRuleKeyWordSidesAndLostReadingsInEveryFormat) {
  // In the text report each reading that lost is a "Lost: " line: its rule, how it was decided in
  // parentheses, then key word, subject and opponent, with the bytes as they are in the document.
  const std::string text =
      "Related Statement: Hull lost 2-1 to Leeds, \"at home\".\r\nTeams: Leeds vs Hull\r\n"
      "Score: 2-1\r\nWinner: Leeds\r\n"
      "Rule: loss-verb, key word \"lost\", subject Hull, opponent Leeds\r\n"
      "Lost: told-description+description (nearer-key-word), key word \"win\", subject Leeds, "
      "opponent Hull\r\n"
      "Lost: result-noun (priority), key word \"defeat\", subject Hull, \"at home\", "
      "opponent Leeds\r\n\r\n"
      "Related Statement: Oxley Town drew 1-1 with Caf\xE9 Royal.\r\n"
      "Teams: Oxley Town vs Caf\xE9 Royal\r\nScore: 1-1\r\nWinner: Dogfall\r\n"
      "Rule: draw-verb, key word \"drew\", subject Oxley Town, opponent Caf\xE9 Royal\r\n"
      "Lost: win-verb (guard:one-side), key word \"beat\", subject Caf\xE9 Royal, "
      "opponent Oxley Town\r\n\r\n" +
      ReportEntry("York 0-0 Bury", "York vs Bury", "0-0", "Dogfall");
  EXPECT_EQ(Print(*MakePrinter("text", false, true), ExplainedTable()), text);
  // JSON adds the rule, key word, sides and an array of lost readings with a "decided" field; the
  // plain game gets null for all five.
  EXPECT_EQ(Print(*MakePrinter("jsonl", false, true), ExplainedTable()),
            R"({"document":"week2.txt","statement":"Hull lost 2-1 to Leeds, \"at home\".",)"
            R"("team1":"Leeds","team2":"Hull","score":"2-1","winner":"Leeds",)"
            R"("rule":"loss-verb","keyword":"lost","subject":"Hull","opponent":"Leeds",)"
            R"("lost":[{"rule":"told-description+description","keyword":"win","subject":"Leeds",)"
            R"("opponent":"Hull","decided":"nearer-key-word"},{"rule":"result-noun",)"
            R"("keyword":"defeat","subject":"Hull, \"at home\"","opponent":"Leeds",)"
            R"("decided":"priority"}]})"
            "\n"
            R"({"document":"week2.txt","statement":"Oxley Town drew 1-1 with Café Royal.",)"
            R"("team1":"Oxley Town","team2":"Café Royal","score":"1-1","winner":null,)"
            R"("rule":"draw-verb","keyword":"drew","subject":"Oxley Town",)"
            R"("opponent":"Café Royal","lost":[{"rule":"win-verb","keyword":"beat",)"
            R"("subject":"Café Royal","opponent":"Oxley Town","decided":"guard:one-side"}]})"
            "\n"
            R"({"document":"week2.txt","statement":"York 0-0 Bury","team1":"York",)"
            R"("team2":"Bury","score":"0-0","winner":null,"rule":null,"keyword":null,)"
            R"("subject":null,"opponent":null,"lost":null})"
            "\n");
  // CSV adds five columns, the lost readings joined by "; " into one quoted field; the plain game
  // leaves all five empty.
  EXPECT_EQ(Print(*MakePrinter("csv", false, true), ExplainedTable()),
            "document,statement,team1,team2,score,winner,rule,keyword,subject,opponent,lost\r\n"
            "week2.txt,\"Hull lost 2-1 to Leeds, \"\"at home\"\".\",Leeds,Hull,2-1,Leeds,"
            "loss-verb,lost,Hull,Leeds,\"told-description+description (nearer-key-word), "
            "key word \"\"win\"\", subject Leeds, opponent Hull; result-noun (priority), "
            "key word \"\"defeat\"\", subject Hull, \"\"at home\"\", opponent Leeds\"\r\n"
            "week2.txt,Oxley Town drew 1-1 with Caf\xC3\xA9 Royal.,Oxley Town,Caf\xC3\xA9 Royal,"
            "1-1,,draw-verb,drew,Oxley Town,Caf\xC3\xA9 Royal,\"win-verb (guard:one-side), "
            "key word \"\"beat\"\", subject Caf\xC3\xA9 Royal, opponent Oxley Town\"\r\n"
            "week2.txt,York 0-0 Bury,York,Bury,0-0,,,,,,\r\n");
}

// A reading that lost may name a side outside the printed statement: bytes that are not UTF-8
// there are read as Windows-1252 in it alone, and its game's own texts stay as they are.
TEST(Printers, AReadingThatLostIsReadOnItsOwnWhereItsBytesAreNotUtf8) {
  static const LostExplanation kLost[] = {
      {"win-verb", "beat", "Caf\xE9 Royal", "Le\xC3\xB3n", "nearer-key-word"}};
  GameEntry game =
      Game("Le\xC3\xB3n 2-1 Hull", "Le\xC3\xB3n", "Hull", "2-1", GameOutcome::FirstTeamWon);
  // The game's texts are all UTF-8, while its lost reading pairs a subject that is not UTF-8 with
  // a UTF-8 opponent.
  game.explanation = {"bare-form", "2-1", "Le\xC3\xB3n", "Hull", kLost};
  const std::vector<TableDocument> table = {{"week3.txt", {game}, std::nullopt}};
  const auto object = nlohmann::json::parse(Print(*MakePrinter("jsonl", false, true), table));
  EXPECT_EQ(object["team1"], "Le\xC3\xB3n");
  EXPECT_EQ(object["lost"][0]["subject"], "Caf\xC3\xA9 Royal");
  // The reading is converted as a whole, so each of the opponent's two UTF-8 bytes is converted on
  // its own, and the two become four.
  EXPECT_EQ(object["lost"][0]["opponent"], "Le\xC3\x83\xC2\xB3n");
  EXPECT_EQ(Print(*MakePrinter("csv", false, true), table),
            "document,statement,team1,team2,score,winner,rule,keyword,subject,opponent,lost\r\n"
            "week3.txt,Le\xC3\xB3n 2-1 Hull,Le\xC3\xB3n,Hull,2-1,Le\xC3\xB3n,bare-form,2-1,"
            "Le\xC3\xB3n,Hull,\"win-verb (nearer-key-word), key word \"\"beat\"\", subject "
            "Caf\xC3\xA9 Royal, opponent Le\xC3\x83\xC2\xB3n\"\r\n");
}

// Not explained, a game's explanation changes no byte of any format.
TEST(Printers, NotExplainedPrintAsIfTheGamesHadNoExplanation) {
  std::vector<TableDocument> bare = ExplainedTable();
  // Clearing every explanation gives the table that printers which do not explain must match byte
  // for byte.
  for (GameEntry& game : bare.front().games) game.explanation = {};
  for (const ReportFormat& format : ReportFormats()) {
    for (const bool several : {false, true}) {
      EXPECT_EQ(Print(*format.makePrinter(several, false), ExplainedTable()),
                Print(*format.makePrinter(several, false), bare))
          << format.name;
    }
  }
}

}  // namespace

namespace {

TEST(Printers, SayThatAReportIsIncompleteInEachFormatsOwnForm) {
  // The CSV incomplete row fills the columns of a game row: with 6 header columns the message is
  // followed by four empty fields, with 11 by nine; the document name is quoted or escaped in each
  // format's own way.
  const struct {
    const char* format;
    bool explain;
    std::string line;
  } cases[] = {
      {"text", false, "The report of this document is incomplete.\r\n"},
      {"jsonl", false, "{\"document\":\"odd, \\\"names\\\".txt\",\"incomplete\":true}\n"},
      {"csv", false,
       "\"odd, \"\"names\"\".txt\",The report of this document is incomplete.,,,,\r\n"},
      // As many columns as an explained game row.
      {"csv", true,
       "\"odd, \"\"names\"\".txt\",The report of this document is incomplete.,,,,,,,,,\r\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    // Incomplete is called without Begin, so no CSV header comes before the row.
    MakePrinter(c.format, true, c.explain)->Incomplete(out, "odd, \"names\".txt");
    EXPECT_EQ(out, c.line) << c.format;
  }
  // The JSON line is an object of its own.
  std::string json;
  MakePrinter("jsonl", true)->Incomplete(json, "week1.txt");
  // at throws when the key is missing, so the test also fails on an object without it.
  EXPECT_TRUE(nlohmann::json::parse(json).at("incomplete").get<bool>());
}

}  // namespace
