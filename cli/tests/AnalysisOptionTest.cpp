// --analysis through the command: both analyses of one document in every format.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/ReportEntry.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kProgram = RESULTOR_REPORT;

// Without stop words the clause analysis keeps the country in the player's name and makes the
// loser the winner; the sentence says who lost, and the set line is one match.
constexpr char kDocument[] =
    "Rain held up play in Dunmore. Britain's Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday.\n";
// The sentence from kDocument that the context analysis reports whole, period included, as its
// statement.
constexpr char kSentence[] = "Britain's Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday.";

// One format and the whole standard output expected from it.
struct FormatCase {
  std::string format;
  std::string out;
};

// The command with `options`, "--format" and each case's format, then `document`.
void ExpectEveryFormat(const std::vector<std::string>& options, const std::string& document,
                       std::initializer_list<FormatCase> cases) {
  // Each format is a separate run, and every expectation carries the format's name so that a
  // failure shows which one.
  for (const FormatCase& c : cases) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--format", c.format, document});
    const auto result = RunProgram(kProgram, arguments);
    EXPECT_EQ(result.status, 0) << c.format;
    EXPECT_EQ(result.out, c.out) << c.format;
    EXPECT_EQ(result.err, "") << c.format;
  }
}

// The context analysis puts the winner first in Teams, takes both sets as the score and names the
// real winner; in CSV the sentence needs no quotes, as it holds no comma or quote.
TEST(AnalysisOption, ContextReadsTheWholeSentenceInEveryFormat) {
  TempDir dir;
  const std::string document = dir.Write("match.txt", kDocument);
  // An empty list, named so that the run uses no stop words rather than a list beside the program.
  const std::string stopWords = dir.Write("stop.dat", "");
  ExpectEveryFormat(
      {"--analysis", "context", "--stopwords", stopWords}, document,
      {
          {"text", ReportEntry(kSentence, "Lars Berg vs Tom Askew", "6-4 6-2", "Lars Berg")},
          {"jsonl", "{\"document\":\"" + document + "\",\"statement\":\"" + kSentence +
                        "\",\"team1\":\"Lars Berg\",\"team2\":\"Tom Askew\",\"score\":\"6-4 6-2\","
                        "\"winner\":\"Lars Berg\"}\n"},
          {"csv", "document,statement,team1,team2,score,winner\r\n" + document + "," + kSentence +
                      ",Lars Berg,Tom Askew,6-4 6-2,Lars Berg\r\n"},
      });
}

// The runs show that the default, the first registered analysis, reads exactly as clause does.
TEST(AnalysisOption, ClauseIsTheDefaultAndUnchanged) {
  TempDir dir;
  const std::string document = dir.Write("match.txt", kDocument);
  const std::string stopWords = dir.Write("stop.dat", "");
  const auto byDefault = RunProgram(kProgram, {"--stopwords", stopWords, document});
  const auto clause =
      RunProgram(kProgram, {"--analysis=clause", "--stopwords", stopWords, document});
  EXPECT_EQ(byDefault.status, 0);
  // The clause reading keeps the leading space and drops the final period, lists the teams in the
  // sentence's order, takes only the first set and names the loser as winner.
  EXPECT_EQ(byDefault.out,
            ReportEntry(" Britain's Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday",
                        "Britain's Tom Askew vs Lars Berg", "6-4", "Britain's Tom Askew"));
  // Naming clause, in the joined --analysis=clause form, must change nothing.
  EXPECT_EQ(clause.out, byDefault.out);
}

TEST(AnalysisOption, ANameOtherThanTheTwoIsAUsageError) {
  TempDir dir;
  const std::string document = dir.Write("match.txt", kDocument);
  // An unregistered name; --analysis taking the document path as its name, which is no registered
  // name; and the option given twice.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--analysis", "sentence", document},
        std::vector<std::string>{"--analysis", document},
        std::vector<std::string>{"--analysis", "context", "--analysis", "context", document}}) {
    const auto result = RunProgram(kProgram, arguments);
    // arguments[1] labels each case: sentence, the document path, context.
    EXPECT_EQ(result.status, 2) << arguments[1];
    // Standard error opens with the usage line, with no refusal line before it.
    EXPECT_TRUE(result.err.starts_with("usage: resultor-report")) << result.err;
  }
}

TEST(AnalysisOption, ExplainAddsTheRuleKeyWordAndSidesInEveryFormat) {
  TempDir dir;
  const std::string document = dir.Write("match.txt", kDocument);
  // The option may come before the analysis it needs.
  ExpectEveryFormat(
      {"--explain", "--analysis", "context"}, document,
      {
          {"text",
           "Related Statement: " + std::string(kSentence) +
               "\r\nTeams: Lars Berg vs Tom Askew\r\nScore: 6-4 6-2\r\nWinner: Lars Berg\r\n"
               "Rule: loss-verb, key word \"lost\", subject Tom Askew, opponent Lars Berg"
               "\r\n\r\n"},
          {"jsonl", "{\"document\":\"" + document + "\",\"statement\":\"" + kSentence +
                        "\",\"team1\":\"Lars Berg\",\"team2\":\"Tom Askew\",\"score\":\"6-4 6-2\","
                        "\"winner\":\"Lars Berg\",\"rule\":\"loss-verb\",\"keyword\":\"lost\","
                        "\"subject\":\"Tom Askew\",\"opponent\":\"Lars Berg\",\"lost\":[]}\n"},
          {"csv",
           "document,statement,team1,team2,score,winner,rule,keyword,subject,opponent,lost\r\n" +
               document + "," + kSentence +
               ",Lars Berg,Tom Askew,6-4 6-2,Lars Berg,loss-verb,lost,Tom Askew,Lars Berg,\r\n"},
      });
}

// Where two rules read one score, the reading that lost follows the rule that won, with what
// decided against it: the passive reading of "defeated ... by" outranks the active one.
TEST(AnalysisOption, ExplainListsTheReadingsThatLostInEveryFormat) {
  TempDir dir;
  const std::string sentence = "Oxley, defeated 2-1 by Ardens, went down.";
  const std::string document = dir.Write("passive.txt", sentence + "\n");
  // The statement holds commas, so CSV quotes it, and in the lost column the quotes around the key
  // word are doubled.
  ExpectEveryFormat(
      {"--analysis", "context", "--explain"}, document,
      {
          {"text", "Related Statement: " + sentence +
                       "\r\nTeams: Ardens vs Oxley\r\nScore: 2-1\r\nWinner: Ardens\r\n"
                       "Rule: passive-verb, key word \"defeated\", subject Oxley, opponent Ardens"
                       "\r\nLost: win-verb (priority), key word \"defeated\", subject Oxley, "
                       "opponent Ardens\r\n\r\n"},
          {"jsonl", "{\"document\":\"" + document + "\",\"statement\":\"" + sentence +
                        "\",\"team1\":\"Ardens\",\"team2\":\"Oxley\",\"score\":\"2-1\","
                        "\"winner\":\"Ardens\",\"rule\":\"passive-verb\",\"keyword\":"
                        "\"defeated\",\"subject\":\"Oxley\",\"opponent\":\"Ardens\","
                        "\"lost\":[{\"rule\":\"win-verb\",\"keyword\":\"defeated\","
                        "\"subject\":\"Oxley\",\"opponent\":\"Ardens\",\"decided\":"
                        "\"priority\"}]}\n"},
          {"csv",
           "document,statement,team1,team2,score,winner,rule,keyword,subject,opponent,lost\r\n" +
               document + ",\"" + "Oxley, defeated 2-1 by Ardens, went down.\"" +
               ",Ardens,Oxley,2-1,Ardens,passive-verb,defeated,Oxley,Ardens,\"win-verb "
               "(priority), key word \"\"defeated\"\", subject Oxley, opponent Ardens\"\r\n"},
      });
}

// --explain is refused unless the context analysis is chosen, in whatever order the options come.
TEST(AnalysisOption, ExplainWithoutTheContextAnalysisIsAUsageError) {
  TempDir dir;
  const std::string document = dir.Write("match.txt", kDocument);
  // kExplainRefusedText followed by the line end that PrintMessage adds.
  const std::string why =
      "resultor-report: --explain needs --analysis context, whose games name the rule that read "
      "them\n";
  const struct {
    std::vector<std::string> arguments;
    std::string before;  // what stands before the usage line
  } cases[] = {
      {{"--explain", document}, why},
      {{"--analysis", "clause", "--explain", document}, why},
      // Given twice, it is refused as any option given twice is.
      {{"--analysis", "context", "--explain", "--explain", document}, ""},
  };
  for (const auto& c : cases) {
    const auto result = RunProgram(kProgram, c.arguments);
    EXPECT_EQ(result.status, 2) << c.arguments[1];
    // Nothing reaches standard output in any case.
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with(c.before + "usage: resultor-report")) << result.err;
    // Standard error holds the usage line alone or after the refusal, so there are one or two line
    // ends, the usage text being exactly one line.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), c.before.empty() ? 1 : 2)
        << result.err;
  }
}

}  // namespace
